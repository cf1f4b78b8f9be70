#pragma once
// The keyboard stand-in for the touch controls: which key drives which named
// axis or button. The README's key table is printed from this table.

#include <span>
#include <string>
#include <string_view>

#include "engine/input/key_code.h"

namespace engine {

struct KeyBinding {
  KeyCode key;
  std::string_view axis;     ///< named axis the key moves, or empty
  float axisValue;           ///< where the axis goes while the key is held (-1 or +1)
  std::string_view button;   ///< named button the key holds, or empty
  std::string_view meaning;  ///< what it does in the game, for the README
};

/// Every binding, axes first.
[[nodiscard]] std::span<const KeyBinding> KeyBindings();
/// True when `name` is an axis or a button of the table.
[[nodiscard]] bool IsBoundAxis(std::string_view name);
[[nodiscard]] bool IsBoundButton(std::string_view name);
/// The table as Markdown (Key | Drives | In the game).
[[nodiscard]] std::string KeyBindingsMarkdown();

}  // namespace engine
