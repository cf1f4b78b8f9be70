#pragma once
// What game code reads each frame: named axes and buttons, keys (Escape is
// the back key), the mouse; and what on-screen touch controls write.
// Axes are not smoothed: a held key gives its full -1 or +1 at once.

#include <string_view>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace engine {

class Input {
 public:
  [[nodiscard]] static float GetAxis(std::string_view axis);
  [[nodiscard]] static float GetAxisRaw(std::string_view axis);
  [[nodiscard]] static bool GetButton(std::string_view button);
  [[nodiscard]] static bool GetButtonDown(std::string_view button);
  [[nodiscard]] static bool GetButtonUp(std::string_view button);
  [[nodiscard]] static bool GetKey(KeyCode key);
  [[nodiscard]] static bool GetKeyDown(KeyCode key);
  [[nodiscard]] static bool GetKeyUp(KeyCode key);
  /// Game-screen pixels, origin bottom-left, y up.
  [[nodiscard]] static Vector2 mousePosition();
  /// The primary mouse button (only button 0 is tracked).
  [[nodiscard]] static bool GetMouseButton(int button);
  [[nodiscard]] static bool GetMouseButtonDown(int button);
  [[nodiscard]] static bool GetMouseButtonUp(int button);

  // ---- on-screen touch controls
  static void SetVirtualAxis(std::string_view axis, float value);
  static void SetVirtualButton(std::string_view button, bool held);
};

}  // namespace engine
