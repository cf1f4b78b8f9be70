/*
 * Gives the shared template builder a callback that adds the computer's controller and then its AI
 * to the root; the hurtbox and attack box callbacks come from that builder.
 */
#include "battle/npc/npc_template_parts.h"

#include "battle/ai/ai_control.h"
#include "battle/npc/npc_control.h"
#include "battle/player/fighter_template_parts.h"
#include "engine/core/game_object.h"

namespace fighter {

FighterTemplateParts NpcTemplateParts() {
  return ControlledTemplateParts([](engine::GameObject& root) {
    root.AddComponent<NpcControl>();
    root.AddComponent<AIControl>();
  });
}

}  // namespace fighter
