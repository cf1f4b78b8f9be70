#pragma once
// The pointer (touch or mouse) over the UI. Points are in canvas units of a
// default-reference canvas (origin bottom-left, y up); UiScreen converts
// window pixels. A hit goes to the topmost raycast target under the point
// (last in draw order, skipping subtrees whose canvas groups do not block
// raycasts); the click goes to the first Button or InputField on that object
// or above it. Anything else on top swallows the click.

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;

class UiPointer {
 public:
  /// The object of the topmost raycast target under `point`, or none.
  [[nodiscard]] static Ref<GameObject> Raycast(Vector2 point);
  /// Presses at `point`: the button under it shows its pressed look.
  static void Down(Vector2 point);
  /// Releases at `point`: clicks the pressed button when the release lands on it too.
  /// Returns whether a button's onClick ran or an input field took focus.
  static bool Up(Vector2 point);
  /// Down and up at the same point.
  static bool Click(Vector2 point);
};

}  // namespace engine
