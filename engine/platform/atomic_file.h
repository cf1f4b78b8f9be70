#pragma once
// Whole-file writes that never leave a half-written file behind, and the
// keeping aside of files we cannot use, so they are never written over.
//
//   if (auto written = WriteFileAtomically(file, bytes, BackupPathOf(file)); !written) {
//     Log::Error(written.error);   // nothing logs inside: callers decide how often
//   }
//
// A write goes to `path.tmp`, is flushed, the old file (when a backup path is
// given) becomes the backup, the temporary file is renamed over `path`, and
// the folder is flushed so the rename itself survives a power cut.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What a write did: success, or the reason it failed.
struct WriteOutcome {
  std::string error;  ///< empty on success
  [[nodiscard]] bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

/// Writes `bytes` as the whole of `path` atomically. With a non-empty `backup`, an existing
/// `path` first becomes `backup` (replaced atomically too). Logs nothing; the outcome says why it failed.
[[nodiscard]] WriteOutcome WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                                               const std::filesystem::path& backup = {});
/// The usual backup of `path`: `path.bak`.
[[nodiscard]] std::filesystem::path BackupPathOf(const std::filesystem::path& path);
/// The whole file, or none when it is absent or unreadable.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
/// Keeps the file as it is now beside it, as `<name>.damaged-<UTC yyyyMMdd-HHmmss>` (a number added
/// when that name is taken). The copy's path; none when `path` is absent or the copy failed (logged).
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);
/// Flushes a folder's entries (renames, new names) to disk; false when it could not.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace engine
