#pragma once
// A clickable element. A pointer click on the button's own graphic or on a
// child's lands here; it calls `onClick` only while the button is
// interactable, enabled, and no canvas group above turns interaction off.
// While pressed or not interactable, the target graphic draws tinted.

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace engine {

class Button : public Component {
 public:
  bool interactable = true;
  Event<> onClick;
  /// The graphic tinted by the pressed and disabled looks (usually the button's own image).
  Ref<Graphic> targetGraphic;
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  /// True when a click would run `onClick` now.
  [[nodiscard]] bool IsInteractable() const;
  /// Runs `onClick` when interactable; returns whether it ran.
  bool Click();

  [[nodiscard]] bool pressed() const { return pressed_; }
  void SetPressed(bool pressed) { pressed_ = pressed; }
  /// The tint the target graphic draws with now.
  [[nodiscard]] Color CurrentTint() const;

 protected:
  void Awake() override;
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
};

/// False when a canvas group on `object` or above turns interaction off.
[[nodiscard]] bool GroupsAllowInteraction(const GameObject& object);

}  // namespace engine
