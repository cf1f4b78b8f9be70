#pragma once
// The fight code's parts of the "Characters/AI" template: NpcControl over
// its own components, then its AIControl, on the root.
//
//   RegisterFighterTemplates(PlayerTemplateParts(), NpcTemplateParts());   // game/ at start-up

#include "battle/templates/fighter_templates.h"

namespace fighter {

[[nodiscard]] FighterTemplateParts NpcTemplateParts();

}  // namespace fighter
