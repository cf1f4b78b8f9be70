/*
 * Turns the argument list into a CommandLine, or into an error text with no options.
 * ParseCommandLine walks the arguments once from left to right; an option that takes a value pulls
 * it from the next argument, and the number helpers accept it only when the whole text is used.
 * The first bad argument ends the walk. The default data folder comes from the environment and is
 * set before the walk, so that --data-dir can replace it.
 */
#include "game/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace fighter {
namespace {

constexpr const char* kGameFolder = "zarvo-fighter";

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* end = text.data() + text.size();
  // from_chars stops at the first character it cannot use, so "12x" leaves `ptr` short of the end.
  // The callers pass unsigned types, for which a minus sign is refused, and a number too large for
  // the type sets `ec`.
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Plain decimal seconds ("2.5", "1e2"): no sign, no hex, no inf or nan, nothing out of range.
bool ParseSeconds(const std::string& text, double& out) {
  // Signs pass this filter because an exponent may carry one, as in "1e-2"; the letters of "inf"
  // and "nan" do not.
  if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos) return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out, std::chars_format::general);
  return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0;
}

}  // namespace

std::filesystem::path DefaultDataDir() {
  // A relative path is skipped, as the XDG rules ask, and an empty value fails the same test.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return std::filesystem::path(xdg) / kGameFolder;
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / kGameFolder;
  }
  return std::filesystem::temp_directory_path() / kGameFolder;
}

std::string UsageText() {
  return "usage: fighter [options]\n"
         "  --headless              run without a window (null video and audio, fixed frame time)\n"
         "  --frames N              stop after N frames\n"
         "  --seconds S             stop after S seconds of game time\n"
         "  --data-dir DIR          persistent data folder (default $XDG_DATA_HOME/" +
         std::string(kGameFolder) +
         ")\n"
         "  --seed N                seed of the random source\n"
         "  --settings FILE         settings file instead of data/settings.json\n"
         "  --input-script FILE     scripted input, one event a line\n"
         "  --screenshot FRAME:PATH write that frame as a PNG (repeatable)\n"
         "  --help                  this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine options;
  options.dataDir = DefaultDataDir();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Advances `i` past the value, so the loop does not read it again as an option. The next
    // argument is taken as it stands, even when it begins with dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--frames") {
      std::uint64_t n = 0;
      if (!value(v) || !ParseNumber(v, n)) return {std::nullopt, "--frames needs a whole number"};
      options.frames = n;
    } else if (arg == "--seconds") {
      double s = 0;
      if (!value(v) || !ParseSeconds(v, s)) return {std::nullopt, "--seconds needs a number of seconds"};
      options.seconds = s;
    } else if (arg == "--data-dir") {
      if (!value(v) || v.empty()) return {std::nullopt, "--data-dir needs a folder"};
      options.dataDir = v;
    } else if (arg == "--seed") {
      std::uint32_t n = 0;
      if (!value(v) || !ParseNumber(v, n)) return {std::nullopt, "--seed needs a whole number"};
      options.seed = n;
    } else if (arg == "--settings") {
      if (!value(v) || v.empty()) return {std::nullopt, "--settings needs a file"};
      options.settingsFile = v;
    } else if (arg == "--input-script") {
      if (!value(v) || v.empty()) return {std::nullopt, "--input-script needs a file"};
      std::error_code ec;
      // The error_code overload does not throw; a path that does not exist passes this check.
      if (std::filesystem::is_directory(v, ec)) return {std::nullopt, "--input-script needs a file, not a folder"};
      options.inputScript = v;
    } else if (arg == "--screenshot") {
      if (!value(v)) return {std::nullopt, "--screenshot needs FRAME:PATH"};
      // The first colon divides the two, so the path may hold more of them: "120:out/a:b.png" is
      // frame 120 and path "out/a:b.png".
      const auto colon = v.find(':');
      std::uint64_t frame = 0;
      if (colon == std::string::npos || colon + 1 >= v.size() || !ParseNumber(v.substr(0, colon), frame)) {
        return {std::nullopt, "--screenshot needs FRAME:PATH, got '" + v + "'"};
      }
      options.screenshots.push_back({frame, v.substr(colon + 1)});
    } else {
      return {std::nullopt, "unknown option '" + arg + "'"};
    }
  }
  return {options, {}};
}

}  // namespace fighter
