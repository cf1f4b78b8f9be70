#include "game/game_content.h"

#include "game/scenes/game_scenes.h"

namespace fighter {

void RegisterGameContent() {
  RegisterBootScene();
  RegisterEmptyScene();
  RegisterMainScene();
  RegisterBattleScene();
}

}  // namespace fighter
