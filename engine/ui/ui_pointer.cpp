/*
 * Resolves a point to an object and turns press and release into button clicks or input focus.
 * Raycast finds the topmost target, ClickHandlerOf climbs from it to a button or field, and Down
 * leaves the pressed button in PointerState for Up to compare with. Down must come before Up for a
 * button to click, while a field takes focus on Up alone.
 */
#include "engine/ui/ui_pointer.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

// The press in progress, per engine.
struct PointerState {
  explicit PointerState(Engine& /*engine*/) {}
  Ref<Button> pressed;
};

// The first object from `hit` upwards that handles clicks.
GameObject* ClickHandlerOf(GameObject* hit) {
  for (GameObject* o = hit; o != nullptr;) {
    // The test is for enabled, not interactable, so a button that refuses input still ends the
    // climb and nothing above it receives the click.
    if (auto button = o->GetComponent<Button>(); button && button->enabled()) return o;
    if (auto field = o->GetComponent<InputField>(); field && field->enabled()) return o;
    Transform* parent = o->transform().parent();
    o = parent ? &parent->gameObject() : nullptr;
  }
  return nullptr;
}

}  // namespace

Ref<GameObject> UiPointer::Raycast(Vector2 point) {
  const Vector2 pixel = Engine::Current().State<UiScreen>().CanvasToWindow(point);
  const auto items = CollectDrawList();
  // The list runs back to front, so reading it in reverse meets the topmost graphic first.
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
    if (it->screenRect.Contains(pixel)) return it->object->self();
  }
  return nullptr;
}

void UiPointer::Down(Vector2 point) {
  auto& state = Engine::Current().State<PointerState>();
  // A press that never got its Up would otherwise leave the old button in its pressed look.
  if (Button* old = state.pressed.get()) old->SetPressed(false);
  state.pressed = nullptr;
  GameObject* handler = ClickHandlerOf(Raycast(point).get());
  if (handler == nullptr) return;
  if (auto button = handler->GetComponent<Button>(); button && button->IsInteractable()) {
    button->SetPressed(true);
    state.pressed = button;
  }
}

bool UiPointer::Up(Vector2 point) {
  auto& state = Engine::Current().State<PointerState>();
  Ref<Button> pressed = state.pressed;
  // Cleared before Click runs, so code called from the click finds no press in progress.
  state.pressed = nullptr;
  if (Button* b = pressed.get()) b->SetPressed(false);

  GameObject* handler = ClickHandlerOf(Raycast(point).get());
  UiScreen& screen = Engine::Current().State<UiScreen>();
  if (handler == nullptr) {
    if (InputField* focused = screen.focusedInput()) focused->DeactivateInputField();
    return false;
  }
  if (auto field = handler->GetComponent<InputField>(); field && field->enabled()) {
    // A field that refuses input returns early and leaves the current focus where it is.
    if (!field->interactable || !GroupsAllowInteraction(*handler)) return false;
    field->ActivateInputField();
    return true;
  }
  if (InputField* focused = screen.focusedInput()) focused->DeactivateInputField();
  auto button = handler->GetComponent<Button>();
  // Pressing one button and releasing on another runs neither.
  if (!button || button != pressed) return false;
  return button->Click();
}

bool UiPointer::Click(Vector2 point) {
  Down(point);
  return Up(point);
}

}  // namespace engine
