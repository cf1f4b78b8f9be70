#include "game/game_content.h"

#include "ads/game/ads_test.h"
#include "battle/effects/effect_templates.h"
#include "battle/manager/battle_skill_templates.h"
#include "game/scenes/game_scenes.h"

namespace fighter {

void RegisterGameContent() {
  RegisterBootScene();
  RegisterEmptyScene();
  RegisterMainScene();
  RegisterBattleScene();
  AdsTest::RegisterScene();
  effect_templates::RegisterEffectTemplates();
  // The skills sit on the effects' bodies, so they come after them.
  RegisterBattleSkillTemplates();
}

}  // namespace fighter
