#pragma once
// The game's command-line options.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fighter {

struct ScreenshotRequest {
  std::uint64_t frame = 0;
  std::filesystem::path path;
};

struct CommandLine {
  bool headless = false;
  std::optional<std::uint64_t> frames;  ///< stop after this many frames
  std::optional<double> seconds;        ///< stop after this much game time
  std::filesystem::path dataDir;        ///< persistent data folder
  std::optional<std::uint32_t> seed;
  std::filesystem::path settingsFile;  ///< overrides data/settings.json
  std::filesystem::path inputScript;
  std::vector<ScreenshotRequest> screenshots;
  bool help = false;
};

struct ParseResult {
  std::optional<CommandLine> options;  ///< none on a bad option
  std::string error;
};

[[nodiscard]] ParseResult ParseCommandLine(const std::vector<std::string>& args);
[[nodiscard]] std::string UsageText();
/// $XDG_DATA_HOME/<game>, else ~/.local/share/<game>.
[[nodiscard]] std::filesystem::path DefaultDataDir();

}  // namespace fighter
