/*
 * Drops a destroyed block from SaveGameManager, unless the manager is not alive.
 */
#include "foundation/save/i_save_data.h"

#include "foundation/save/save_game_manager.h"

namespace fighter {

ISaveData::~ISaveData() {
  if (DEdoverozu::SaveGameManager::IsAlive()) DEdoverozu::SaveGameManager::I().Unregister(this);
}

}  // namespace fighter
