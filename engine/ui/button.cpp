/*
 * Decides whether a button reacts to a click and which tint it shows, both by asking the canvas
 * groups above it.
 */
#include "engine/ui/button.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool GroupsAllowInteraction(const GameObject& object) {
  for (const GameObject* o = &object; o != nullptr;) {
    // A disabled group is skipped. A group's own `interactable` is tested before
    // ignoreParentGroups, so ignoring its parents does not exempt it from itself.
    if (auto group = o->GetComponent<CanvasGroup>(); group && group->enabled()) {
      if (!group->interactable) return false;
      if (group->ignoreParentGroups) return true;
    }
    Transform* parent = o->transform().parent();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return true;
}

void Button::Awake() {
  if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && GroupsAllowInteraction(gameObject());
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

Color Button::CurrentTint() const {
  // Being disabled wins over being pressed.
  if (!interactable || !GroupsAllowInteraction(gameObject())) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
