#include "game/game_content.h"

#include "battle/effects/effect_templates.h"
#include "game/scenes/game_scenes.h"

namespace fighter {

void RegisterGameContent() {
  RegisterBootScene();
  RegisterEmptyScene();
  RegisterMainScene();
  RegisterBattleScene();
  effect_templates::RegisterEffectTemplates();
}

}  // namespace fighter
