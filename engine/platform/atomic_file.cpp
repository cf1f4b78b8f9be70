#include "engine/platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

std::string Reason(const std::string& what, const fs::path& path, int error) {
  return what + " " + path.string() + ": " + std::strerror(error);
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path out = path;
  out += std::string(suffix);
  return out;
}

fs::path FolderOf(const fs::path& path) {
  const fs::path folder = path.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// Writes and flushes a new file; the error text on failure.
std::string WriteAndSync(const fs::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return Reason("Cannot write", path, errno);
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      ::unlink(path.c_str());
      return Reason("Cannot write", path, error);
    }
    written += static_cast<size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  const int error = errno;
  ::close(fd);
  if (!synced) {
    ::unlink(path.c_str());
    return Reason("Cannot flush", path, error);
  }
  return {};
}

// Makes `to` a second name (or, where links are not possible, a flushed copy) of `from`.
bool LinkOrCopy(const fs::path& from, const fs::path& to, std::error_code& ec) {
  ec.clear();
  if (::link(from.c_str(), to.c_str()) == 0) return true;
  if (errno == EEXIST) {
    ec = std::make_error_code(std::errc::file_exists);
    return false;
  }
  fs::copy_file(from, to, fs::copy_options::none, ec);
  if (ec) return false;
  const int fd = ::open(to.c_str(), O_RDONLY | O_CLOEXEC);
  const bool synced = fd >= 0 && ::fsync(fd) == 0;
  if (fd >= 0) ::close(fd);
  if (!synced) {
    std::error_code ignored;
    fs::remove(to, ignored);
    ec = std::make_error_code(std::errc::io_error);
    return false;
  }
  return true;
}

// The old file becomes the backup, replacing the old backup in one rename.
std::string RotateBackup(const fs::path& path, const fs::path& backup) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return {};
  const fs::path staging = WithSuffix(backup, ".tmp");
  fs::remove(staging, ec);
  if (LinkOrCopy(path, staging, ec)) fs::rename(staging, backup, ec);
  if (ec) {
    std::string error = "Cannot keep " + path.string() + " as " + backup.string() + ": " + ec.message();
    fs::remove(staging, ec);
    return error;
  }
  return {};
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  ::gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &utc);
  return text;
}

}  // namespace

WriteOutcome WriteFileAtomically(const fs::path& path, std::string_view bytes, const fs::path& backup) {
  const fs::path temp = WithSuffix(path, ".tmp");
  if (std::string error = WriteAndSync(temp, bytes); !error.empty()) return {std::move(error)};
  if (!backup.empty()) {
    if (std::string error = RotateBackup(path, backup); !error.empty()) {
      std::error_code ec;
      fs::remove(temp, ec);
      return {std::move(error)};
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    const std::string error = "Cannot replace " + path.string() + ": " + ec.message();
    fs::remove(temp, ec);
    return {error};
  }
  // Without this the rename may still be only in memory when the power goes.
  if (!SyncFolder(FolderOf(path))) return {"Cannot flush the folder of " + path.string()};
  return {};
}

fs::path BackupPathOf(const fs::path& path) { return WithSuffix(path, ".bak"); }

std::optional<std::string> ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return bytes.str();
}

std::optional<fs::path> KeepAside(const fs::path& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) return std::nullopt;
  const fs::path base = WithSuffix(path, ".damaged-" + UtcStamp());
  for (int n = 1; n <= 100; ++n) {
    const fs::path aside = n == 1 ? base : WithSuffix(base, "-" + std::to_string(n));
    if (LinkOrCopy(path, aside, ec)) {
      SyncFolder(FolderOf(path));
      return aside;
    }
    if (ec != std::errc::file_exists) break;
  }
  Log::Error("Cannot keep " + path.string() + " aside: " + ec.message());
  return std::nullopt;
}

bool SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Some file systems cannot flush a folder; they report EINVAL and keep renames in order anyway.
  const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return synced;
}

}  // namespace engine
