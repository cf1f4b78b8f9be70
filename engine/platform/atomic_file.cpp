#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, bool keepBackup) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    Log::Error("Cannot write " + temp.string() + ": " + std::strerror(errno));
    return false;
  }
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      Log::Error("Cannot write " + temp.string() + ": " + std::strerror(errno));
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    written += static_cast<size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  if (!synced) {
    Log::Error("Cannot flush " + temp.string());
    ::unlink(temp.c_str());
    return false;
  }
  std::error_code ec;
  if (keepBackup && std::filesystem::exists(path, ec)) {
    std::filesystem::path backup = path;
    backup += ".bak";
    // A hard link keeps the current file in place until the rename below.
    std::filesystem::remove(backup, ec);
    std::filesystem::create_hard_link(path, backup, ec);
    if (ec) std::filesystem::copy_file(path, backup, std::filesystem::copy_options::overwrite_existing, ec);
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    Log::Error("Cannot replace " + path.string() + ": " + ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

}  // namespace engine
