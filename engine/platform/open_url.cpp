#include "engine/platform/open_url.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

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

constexpr const char* kOpener = "xdg-open";

// Starts `xdg-open url` detached: a short-lived child starts the opener and
// leaves at once, so the opener never becomes our zombie. True only once the
// opener's program is running: a pipe closed by a successful exec tells the
// caller, while a failed exec writes its errno into it.
bool Launch(const std::string& url) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return false;
  char* const argv[] = {const_cast<char*>(kOpener), const_cast<char*>(url.c_str()), nullptr};
  const pid_t child = fork();
  if (child < 0) {
    close(pipeFds[0]);
    close(pipeFds[1]);
    return false;
  }
  if (child == 0) {
    close(pipeFds[0]);
    const pid_t opener = fork();
    if (opener == 0) {
      setsid();
      const int devnull = open("/dev/null", O_RDWR);
      if (devnull >= 0) {
        dup2(devnull, STDIN_FILENO);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
      }
      execvp(kOpener, argv);
      const int error = errno;
      [[maybe_unused]] const auto written = write(pipeFds[1], &error, sizeof error);
      _exit(127);
    }
    _exit(opener < 0 ? 1 : 0);
  }
  close(pipeFds[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int execError = 0;
  ssize_t got = 0;
  do {
    got = read(pipeFds[0], &execError, sizeof execError);
  } while (got < 0 && errno == EINTR);
  close(pipeFds[0]);
  const bool forked = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return forked && got == 0;  // end of file without a word: the exec succeeded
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
    Log::Warning(std::string("Open URL: the desktop opener (") + kOpener + ") could not be started for " + link);
    return OpenUrlResult::Failed;
  }
  return OpenUrlResult::Opened;
}

const std::vector<std::string>& UrlOpener::Requests() { return History(); }

void UrlOpener::ClearRequests() { History().clear(); }

}  // namespace engine
