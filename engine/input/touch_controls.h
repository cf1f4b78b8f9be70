#pragma once
// On-screen touch controls: UI elements that hold named buttons and axes
// while the pointer (a finger, or the mouse in the window) presses them.
// The element needs a raycast target (an Image) on itself or a child; the
// press must start on it, and the control holds until the pointer lifts.

#include <string>

#include "engine/core/component.h"

namespace engine {

/// Holds `buttonName` while pressed; a tap shows as down and up in one frame.
class TouchButton : public Component {
 public:
  std::string buttonName;
};

/// Moves two axes by where the pointer is against the element's centre:
/// `radius` reference units away gives full deflection (clamped to the unit circle).
class TouchStick : public Component {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  float radius = 100.0f;
};

class InputState;

/// Follows the pointer for the controls: called by the input service every frame.
class TouchControls {
 public:
  void Update(InputState& state);

 private:
  void Release(InputState& state);
  Ref<TouchButton> button_;
  Ref<TouchStick> stick_;
  std::string heldButton_;  // what was pressed, kept if the control goes away
  std::string heldAxes_[2];
  bool pressActive_ = false;
};

}  // namespace engine
