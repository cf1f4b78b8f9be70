#pragma once
// A headless battle scene as the game loads it: the game content registered,
// a match set in GameManager and the saved difficulty, then the battle scene
// (its manager builds the stage and both fighters when it starts). The
// fighter table is a fresh copy per test, so a test may break one row.

#include <memory>
#include <string>

#include "battle/manager/in_game_manager.h"
#include "engine/core/scene_manager.h"
#include "foundation/boot/scene_index.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/config/table_loader.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"
#include "game/game_content.h"
#include "tests/support/headless_engine.h"

namespace fighter::testing {

struct MatchSetup {
  GameMode mode = GameMode::ARCADE;
  GameDifficult difficulty = GameDifficult::MEDIUM;
  int player = 0;
  int npc = 1;
  int map = 0;
};

class BattleManagerTest : public testsupport::HeadlessEngineTest {
 protected:
  BattleManagerTest() {
    RegisterGameContent();
    savedFighters_ = ConfigDataManager::configFighter;
    savedMaps_ = ConfigDataManager::configBattleMap;
    ConfigDataManager::configFighter = LoadTable<ConfigFighter>(ConfigDataManager::kFighterPath);
    ConfigDataManager::configBattleMap = LoadTable<ConfigBattleMap>(ConfigDataManager::kBattleMapPath);
    if (!ConfigDataManager::configAI) ConfigDataManager::configAI = LoadTable<ConfigAI>(ConfigDataManager::kAIPath);
  }
  ~BattleManagerTest() override {
    ConfigDataManager::configFighter = savedFighters_;
    ConfigDataManager::configBattleMap = savedMaps_;
  }

  /// Sets the match and loads the battle scene; its manager has started after this.
  void StartBattle(const MatchSetup& setup = {}) {
    // A restarted engine starts without tables.
    if (!ConfigDataManager::configFighter)
      ConfigDataManager::configFighter = LoadTable<ConfigFighter>(ConfigDataManager::kFighterPath);
    if (!ConfigDataManager::configBattleMap) {
      ConfigDataManager::configBattleMap = LoadTable<ConfigBattleMap>(ConfigDataManager::kBattleMapPath);
    }
    if (!ConfigDataManager::configAI) ConfigDataManager::configAI = LoadTable<ConfigAI>(ConfigDataManager::kAIPath);
    GameManager& match = GameManager::I();
    match.gameMode = setup.mode;
    match.gameDifficult = setup.difficulty;
    match.player = setup.player;
    match.npc = setup.npc;
    match.map = setup.map;
    DataManager::I().saveData.gameDifficult = setup.difficulty;
    match.RandomEnemyAI();
    engine::SceneManager::LoadScene(SceneIndex::Battle);
    RunFrames(2);
  }

  [[nodiscard]] InGameManager& manager() { return InGameManager::I(); }
  [[nodiscard]] FighterControl& player() { return *manager().playerP1(); }
  [[nodiscard]] FighterControl& npc() { return *manager().npcP2(); }
  [[nodiscard]] ConfigFighterRecord& fighterRow(int index) {
    return ConfigDataManager::configFighter->records.at(static_cast<std::size_t>(index));
  }
  [[nodiscard]] bool Logged(const std::string& part) const {
    for (const auto& line : logLines()) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

 private:
  std::shared_ptr<ConfigFighter> savedFighters_;
  std::shared_ptr<ConfigBattleMap> savedMaps_;
};

}  // namespace fighter::testing
