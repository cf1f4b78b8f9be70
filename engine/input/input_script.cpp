/*
 * Turns script text into a list of events sorted by frame. Each line is trimmed and split word by
 * word, and its words are checked against the bound buttons, keys and axes, so a misspelt name
 * fails at load and not in mid-run. The first problem ends parsing, and the result then carries an
 * error and no events.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/input/key_bindings.h"
#include "engine/input/key_code.h"

namespace engine {
namespace {

// Also strips '\r', so files with Windows line ends parse the same; text that is all blanks gives
// an empty view.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// Splits off the first word; `rest` keeps what follows, trimmed.
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  const auto end = rest.find_first_of(" \t");
  const std::string_view word = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
  return word;
}

// The whole word must be digits: "12x", "-1" and an empty word fail, and so does 0, as frames
// count from 1.
bool ParseFrame(std::string_view word, std::uint64_t& frame) {
  const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), frame);
  return ec == std::errc() && ptr == word.data() + word.size() && frame >= 1;
}

// Copies the word because strtof needs a terminating zero, which a view doesn't promise. Trailing
// characters, "inf" and "nan" are refused.
bool ParseFloat(std::string_view word, float& value) {
  if (word.empty()) return false;
  const std::string text(word);
  char* end = nullptr;
  value = std::strtof(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(value);
}

// Returns nothing on success, else the message. The event may be half filled on failure, and the
// caller drops it.
std::optional<std::string> ParseLine(std::string_view line, ScriptEvent& event) {
  std::string_view rest = line;
  const std::string_view frameWord = NextWord(rest);
  if (!ParseFrame(frameWord, event.frame)) {
    return "'" + std::string(frameWord) + "' is not a frame number (1 or more)";
  }
  const std::string_view verb = NextWord(rest);
  if (verb.empty()) return std::string("an action is missing after the frame");
  if (verb == "tap") {
    event.action = ScriptAction::Tap;
    const std::string_view x = NextWord(rest);
    const std::string_view y = NextWord(rest);
    // Words left in rest mean too many arguments, so "5 tap 10 20 30" is refused.
    if (!ParseFloat(x, event.point.x) || !ParseFloat(y, event.point.y) || !rest.empty()) {
      return std::string("tap needs X Y");
    }
    // The edges are allowed: 1280 720 passes.
    if (event.point.x < 0.0f || event.point.y < 0.0f || event.point.x > kScriptScreen.x ||
        event.point.y > kScriptScreen.y) {
      return std::string("tap position is outside the 1280x720 screen");
    }
    return std::nullopt;
  }
  if (verb == "tap-name" || verb == "type") {
    event.action = verb == "type" ? ScriptAction::Type : ScriptAction::TapName;
    if (rest.empty()) return std::string(verb) + (verb == "type" ? " needs TEXT" : " needs an object name");
    // Takes everything left on the line, so names and text may contain spaces: "5 type hello you"
    // gives "hello you".
    event.name = std::string(rest);
    return std::nullopt;
  }
  if (verb == "press" || verb == "release") {
    event.action = verb == "press" ? ScriptAction::Press : ScriptAction::Release;
    const std::string_view name = NextWord(rest);
    if (name.empty() || !rest.empty()) return std::string(verb) + " needs one BUTTON";
    if (!IsBoundButton(name) && !KeyFromName(name)) {
      return "unknown button or key '" + std::string(name) + "'";
    }
    event.name = std::string(name);
    return std::nullopt;
  }
  if (verb == "axis") {
    event.action = ScriptAction::Axis;
    const std::string_view name = NextWord(rest);
    const std::string_view value = NextWord(rest);
    if (name.empty() || !ParseFloat(value, event.value) || !rest.empty()) return std::string("axis needs NAME VALUE");
    if (!IsBoundAxis(name)) return "unknown axis '" + std::string(name) + "'";
    if (event.value < -1.0f || event.value > 1.0f) return std::string("axis value must be within -1..1");
    event.name = std::string(name);
    return std::nullopt;
  }
  return "unknown action '" + std::string(verb) + "'";
}

}  // namespace

InputScript ParseInputScript(std::string_view text) {
  InputScript script;
  int number = 0;
  std::size_t start = 0;
  // start may equal the size after a final newline; that adds one empty line, which is skipped.
  while (start <= text.size()) {
    const auto end = text.find('\n', start);
    const std::string_view line =
        Trim(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    // Counts blank and comment lines too, so messages match the line numbers of an editor.
    ++number;
    if (!line.empty() && line.front() != '#') {
      ScriptEvent event;
      event.line = number;
      if (auto problem = ParseLine(line, event)) {
        script.events.clear();
        script.error = ScriptError{number, *problem};
        return script;
      }
      script.events.push_back(std::move(event));
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  // Must be stable: a press and a release of the same frame keep the order they were written in.
  // Frames 10, 5, 10 become 5, then both 10s as listed.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

InputScript LoadInputScript(const std::filesystem::path& file) {
  // Binary mode leaves the line ends as they are; Trim deals with them.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    InputScript script;
    script.error = ScriptError{0, "cannot read the file"};
    return script;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseInputScript(text.str());
}

}  // namespace engine
