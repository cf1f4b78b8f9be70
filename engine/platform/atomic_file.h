#pragma once
// Whole-file writes that never leave a half-written file behind.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Writes `bytes` to `path.tmp`, flushes it to disk, then renames it over `path`.
/// With `keepBackup`, the old `path` first becomes `path.bak`. False (logged) on failure.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, bool keepBackup);
/// The whole file, or none when it is absent or unreadable.
[[nodiscard]] std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine
