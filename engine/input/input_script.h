#pragma once
// Scripted input for headless runs and tests: one event a line, applied at
// the start of the frame it names (frames count from 1).
//
//   FRAME tap X Y            tap at X, Y (pixels of the 1280x720 screen, origin top-left)
//   FRAME tap-name NAME      tap the centre of the active object NAME (what lies on top gets it)
//   FRAME press BUTTON       hold a named button ("ATK") or a key ("J", "Escape")
//   FRAME release BUTTON     let it go
//   FRAME axis NAME VALUE    hold an axis ("Horizontal", "Vertical") at -1..1 until changed
//   FRAME type TEXT          type TEXT into the focused input field
//
// Blank lines and lines starting with '#' are skipped. The whole script is
// read before the run starts; the first bad line stops it with its number.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class ScriptAction { Tap, TapName, Press, Release, Axis, Type };

struct ScriptEvent {
  std::uint64_t frame = 0;
  ScriptAction action = ScriptAction::Tap;
  std::string name;    ///< object, button, key or axis name; typed text
  Vector2 point;       ///< tap position
  float value = 0.0f;  ///< axis value
  int line = 0;        ///< where it came from, for messages
};

struct ScriptError {
  int line = 0;  ///< 0: the file itself could not be read
  std::string message;
};

struct InputScript {
  std::vector<ScriptEvent> events;  ///< in frame order, ties in line order
  std::optional<ScriptError> error;
};

/// The screen size tap positions are given in.
inline constexpr Vector2 kScriptScreen{1280.0f, 720.0f};

[[nodiscard]] InputScript ParseInputScript(std::string_view text);
[[nodiscard]] InputScript LoadInputScript(const std::filesystem::path& file);

}  // namespace engine
