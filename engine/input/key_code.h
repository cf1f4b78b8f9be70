#pragma once
// Keys of the keyboard the game and the input script can name. Escape is
// also the device's back button.

#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  Count
};

/// The name used in scripts and the README ("J", "Space", "Escape", "LeftArrow", "0").
[[nodiscard]] std::string_view KeyName(KeyCode key);
/// The key with this name (case-insensitive); none for an unknown name.
[[nodiscard]] std::optional<KeyCode> KeyFromName(std::string_view name);

}  // namespace engine
