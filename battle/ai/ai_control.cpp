/*
 * Picks the AI table row for a fight and starts the brain with it. The bool overload chooses the
 * row and forwards to the row overload, which looks up the stage and then initialises the brain.
 */
#include "battle/ai/ai_control.h"

#include "battle/stage/map_info.h"
#include "engine/core/game_object.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/config/config_tables.h"
#include "foundation/match/game_manager.h"

namespace fighter {

const ConfigAIRecord* AIControl::FindAIRow(int id) {
  const auto& table = ConfigDataManager::configAI;
  if (!table) return nullptr;
  return table->GetRecord(KeyValue(id));
}

void AIControl::InitData(bool isTraining) {
  // Training chooses no AI level; the row stays none there.
  const ConfigAIRecord* row = nullptr;
  // Without a game manager the row also stays null, and the brain is still initialised.
  if (!isTraining && GameManager::IsInstanceValid()) row = FindAIRow(GameManager::I().GetEnemyAILevel());
  InitData(row, isTraining);
}

void AIControl::InitData(const ConfigAIRecord* row, bool isTraining) {
  if (auto map = engine::GameObject::FindWithTag("MAP")) _currentMap = map->GetComponent<MapInfo>();
  brain.InitData(row, isTraining);
}

}  // namespace fighter
