/*
 * Bundles callbacks that put the fight components on a template's objects. The box callbacks
 * search for the controller at the moment they run, so the controller callback has to run on the
 * root first; otherwise the boxes get a null parent.
 */
#include "battle/player/fighter_template_parts.h"

#include "battle/hits/check_atk_collider.h"
#include "battle/hits/hitbox_area.h"
#include "battle/player/player_control.h"
#include "engine/core/transform.h"

namespace fighter {
namespace {

/// The controller on the fighter's root above `object`.
FighterControl* ControllerAbove(engine::GameObject& object) {
  // Starts at the object itself and climbs to the nearest match. It asks for the base type, so one
  // search serves both the player's and the computer's controller.
  for (engine::Transform* t = &object.transform(); t != nullptr; t = t->parent()) {
    if (auto control = t->gameObject().GetComponent<FighterControl>()) return control.get();
  }
  return nullptr;
}

}  // namespace

FighterTemplateParts ControlledTemplateParts(std::function<void(engine::GameObject&)> addController) {
  FighterTemplateParts parts;
  parts.controller = std::move(addController);
  parts.hurtbox = [](engine::GameObject& box) { box.AddComponent<HitboxArea>()->parent = ControllerAbove(box); };
  parts.attack = [](engine::GameObject& box) { box.AddComponent<CheckAtkCollider>()->parent = ControllerAbove(box); };
  return parts;
}

FighterTemplateParts PlayerTemplateParts() {
  return ControlledTemplateParts([](engine::GameObject& root) { root.AddComponent<PlayerControl>(); });
}

}  // namespace fighter
