#pragma once
// The fight code's parts of the fighter templates: the controller, the
// hurtbox's HitboxArea and the attack box's CheckAtkCollider, both pointed
// at the controller on the template's root.
//
//   RegisterFighterTemplates(PlayerTemplateParts(), ai);   // game/ does this at start-up
//
// The computer's side passes its own controller through ControlledTemplateParts.

#include <functional>

#include "battle/templates/fighter_templates.h"

namespace fighter {

class FighterControl;

/// Parts whose controller is made by `addController` on the root.
[[nodiscard]] FighterTemplateParts ControlledTemplateParts(std::function<void(engine::GameObject&)> addController);

/// PlayerControl over its own components.
[[nodiscard]] FighterTemplateParts PlayerTemplateParts();

}  // namespace fighter
