// The three tracking events a battle reports when it starts, with their
// values, as they reach the analytics collector: the player's fighter (the
// fighter object's name, "Player_" and the level's fighter name), the game
// mode and the saved difficulty.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/manager/in_game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/boot/scene_index.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/config/table_loader.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"
#include "game/game_content.h"
#include "tests/support/analytics_fixture.h"

namespace fighter {
namespace {

class BattleStartEvents : public testsupport::AnalyticsTest {
 protected:
  /// Starts a battle of `mode` at `difficulty` and returns each event's action and label, by category.
  std::map<std::string, std::pair<std::string, std::string>> StartAndCollect(GameMode mode, GameDifficult difficulty) {
    RegisterGameContent();
    ConfigDataManager::configFighter = LoadTable<ConfigFighter>(ConfigDataManager::kFighterPath);
    ConfigDataManager::configBattleMap = LoadTable<ConfigBattleMap>(ConfigDataManager::kBattleMapPath);
    ConfigDataManager::configAI = LoadTable<ConfigAI>(ConfigDataManager::kAIPath);
    InitAndFlush();
    GameManager& match = GameManager::I();
    match.gameMode = mode;
    match.gameDifficult = difficulty;
    match.player = 0;
    match.npc = 1;
    match.map = 0;
    DataManager::I().saveData.gameDifficult = difficulty;
    engine::SceneManager::LoadScene(SceneIndex::Battle);
    RunSettled(3);
    std::map<std::string, std::pair<std::string, std::string>> events;
    for (const auto& hit : Hits()) {
      if (Field(hit, "t") != "event") continue;
      const std::string category = Field(hit, "ec");
      for (const char* name : {"PLAY_BATTLE", "PLAY_BATTLE_MODE", "PLAY_IA_MODE"}) {
        // The client suffixes the category with "-" and the time of play.
        if (category.rfind(std::string(name) + "-", 0) == 0) events[name] = {Field(hit, "ea"), Field(hit, "el")};
      }
    }
    return events;
  }
};

TEST_F(BattleStartEvents, FighterModeAndDifficultyWithTheirValues) {
  struct Case {
    GameMode mode;
    GameDifficult difficulty;
    const char* modeName;
    const char* difficultyName;
  };
  const Case cases[] = {
      {GameMode::ARCADE, GameDifficult::EASY, "ARCADE", "EASY"},
      {GameMode::VERSUS, GameDifficult::MEDIUM, "VERSUS", "MEDIUM"},
      {GameMode::SURVIVAL, GameDifficult::HARD, "SURVIVAL", "HARD"},
      {GameMode::TRANING, GameDifficult::HELL, "TRANING", "HELL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modeName);
    collector.ClearRequests();
    const auto events = StartAndCollect(c.mode, c.difficulty);
    const FighterControl* player = InGameManager::I().playerP1();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events.at("PLAY_BATTLE"),
              (std::pair<std::string, std::string>{"fighter", "Player_" + player->currentPowerData().fighterName}));
    EXPECT_EQ(events.at("PLAY_BATTLE").second, player->gameObject().name());
    EXPECT_EQ(events.at("PLAY_BATTLE_MODE"), (std::pair<std::string, std::string>{"mode", c.modeName}));
    EXPECT_EQ(events.at("PLAY_IA_MODE"), (std::pair<std::string, std::string>{"mode", c.difficultyName}));
  }
}

}  // namespace
}  // namespace fighter
