/*
 * Looks up objects by name and drives or inspects them. Tap goes through layout and the pointer,
 * so overlapping elements matter, while ClickButton calls the Button directly. The lookups run
 * afresh on each call and keep no handles.
 */
#include "engine/ui/ui_query.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_pointer.h"

namespace engine {
namespace {

// Checks a child before its descendants and finishes that branch before the next sibling. The root
// itself is not compared, and an inactive child hides everything below it.
GameObject* FindBelow(GameObject& root, std::string_view name) {
  for (GameObject* child : root.transform().children()) {
    if (!child->activeSelf()) continue;
    if (child->name() == name) return child;
    if (GameObject* deeper = FindBelow(*child, name)) return deeper;
  }
  return nullptr;
}

}  // namespace

Ref<GameObject> UiQuery::FindByName(std::string_view name) { return Engine::Current().world().Find(name); }

Ref<GameObject> UiQuery::FindByName(GameObject& root, std::string_view name) {
  GameObject* found = FindBelow(root, name);
  return found ? found->self() : Ref<GameObject>();
}

bool UiQuery::Tap(std::string_view name) {
  auto object = FindByName(name);
  return object ? Tap(*object) : false;
}

bool UiQuery::Tap(GameObject& object) {
  const Rect r = ScreenRectOf(object);
  // The centre is in window pixels and Click expects canvas units, hence the conversion; x = 100
  // with width 200 taps at pixel 200.
  return UiPointer::Click(
      Engine::Current().State<UiScreen>().WindowToCanvas({r.x + r.width * 0.5f, r.y + r.height * 0.5f}));
}

bool UiQuery::ClickButton(std::string_view name) {
  auto object = FindByName(name);
  if (!object) return false;
  auto button = object->GetComponent<Button>();
  return button ? button->Click() : false;
}

std::string UiQuery::TextOf(std::string_view name) {
  auto object = FindByName(name);
  if (!object) return {};
  auto text = object->GetComponentInChildren<Text>();
  return text ? text->text : std::string();
}

bool UiQuery::IsVisible(std::string_view name) {
  auto object = FindByName(name);
  // One group at alpha 0 makes the whole product 0, whatever the others hold.
  return object && GroupAlphaOf(*object) > 0.0f;
}

}  // namespace engine
