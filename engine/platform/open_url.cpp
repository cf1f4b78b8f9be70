#include "engine/platform/open_url.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

std::vector<std::string>& History() {
  static std::vector<std::string> requests;
  return requests;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Starts `xdg-open url` detached: a short-lived child starts the opener and
// leaves at once, so the opener never becomes our zombie.
bool Launch(const std::string& url) {
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    if (fork() == 0) {
      setsid();
      const int devnull = open("/dev/null", O_RDWR);
      if (devnull >= 0) {
        dup2(devnull, STDIN_FILENO);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
      }
      char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
      execvp("xdg-open", argv);
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;  // no host
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7F) return false;
  }
  return true;
}

OpenUrlResult UrlOpener::Open(std::string_view url) {
  const std::string link(url);
  if (!IsOpenable(url)) {
    Log::Warning("Open URL refused (only http and https links open): " + link);
    return OpenUrlResult::Refused;
  }
  History().push_back(link);
  if (!Engine::HasCurrent() || Application::isHeadless()) {
    Log::Info("Open URL: " + link);
    return OpenUrlResult::Recorded;
  }
  if (!Launch(link)) {
    Log::Warning("Open URL: the desktop opener could not be started for " + link);
    return OpenUrlResult::Failed;
  }
  return OpenUrlResult::Opened;
}

const std::vector<std::string>& UrlOpener::Requests() { return History(); }

void UrlOpener::ClearRequests() { History().clear(); }

}  // namespace engine
