#include "foundation/save/save_failures.h"

#include "engine/platform/player_prefs.h"
#include "foundation/save/save_game_manager.h"

namespace fighter {

bool LastSaveFailed() {
  if (engine::PlayerPrefs::LastSaveFailed()) return true;
  // Asking must not make the manager: one never made has written nothing.
  return DEdoverozu::SaveGameManager::IsAlive() && DEdoverozu::SaveGameManager::I().LastSaveFailed();
}

}  // namespace fighter
