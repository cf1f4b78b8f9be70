#include "game/game_content.h"

#include "ads/game/ads_test.h"
#include "game/scenes/game_scenes.h"

namespace fighter {

void RegisterGameContent() {
  RegisterBootScene();
  RegisterEmptyScene();
  RegisterMainScene();
  RegisterBattleScene();
  AdsTest::RegisterScene();
}

}  // namespace fighter
