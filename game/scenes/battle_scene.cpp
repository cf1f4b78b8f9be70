#include <string>

#include "battle/stage/stage_loader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "foundation/boot/scene_index.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/config/table_loader.h"
#include "foundation/match/game_manager.h"
#include "game/scenes/battle_hud_builder.h"
#include "game/scenes/battle_scene_builder.h"
#include "game/scenes/game_scenes.h"
#include "game/scenes/stand_in_opening.h"

namespace fighter {
namespace {

// The tables are loaded at boot; a battle scene loaded on its own reads them itself.
template <class Table>
std::shared_ptr<Table> TableOr(const std::shared_ptr<Table>& loaded, std::string_view path) {
  return loaded ? loaded : LoadTable<Table>(path);
}

// The match set-up's stage and fighters; row 0 stands in for an index outside its table.
template <class Table>
const typename Table::RecordType* RowOf(const std::shared_ptr<Table>& table, int index, const char* what) {
  if (!table || table->records.empty()) return nullptr;
  if (index < 0 || index >= table->count()) {
    engine::Log::Error(std::string("Battle: no ") + what + " " + std::to_string(index) + "; using the first");
    index = 0;
  }
  return &table->records[static_cast<std::size_t>(index)];
}

void BuildBattleScene() {
  BuildBattleViews();

  const GameManager& match = GameManager::I();
  const auto maps = TableOr(ConfigDataManager::configBattleMap, ConfigDataManager::kBattleMapPath);
  const auto fighters = TableOr(ConfigDataManager::configFighter, ConfigDataManager::kFighterPath);
  const auto* map = RowOf(maps, match.map, "stage");
  const auto* player = RowOf(fighters, match.player, "fighter");
  const auto* npc = RowOf(fighters, match.npc, "fighter");
  if (map == nullptr || player == nullptr || npc == nullptr) {
    engine::Log::Error("Battle: the stage or fighter table is empty; nothing to fight on");
    return;
  }
  auto parts = BuildBattleParts(map->prefab, player->image, npc->image);
  if (!parts) {
    engine::Log::Error("Battle not built: " + parts.error());
    return;
  }
  engine::GameObject::Create("StandInOpening")->AddComponent<StandInOpening>();
}

}  // namespace

void RegisterBattleScene() {
  RegisterStageTemplates();
  engine::SceneManager::RegisterScene(SceneIndex::Battle, "Battle", BuildBattleScene);
}

}  // namespace fighter
