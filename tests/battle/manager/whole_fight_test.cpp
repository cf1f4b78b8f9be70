// Whole fights, headless: a seeded engine, the scripted player of
// fight_script.h against the AI, in every game mode of the table.

#include <gtest/gtest.h>

#include <string>

#include "battle/hud/in_game_gui.h"
#include "engine/core/engine.h"
#include "engine/input/input_service.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/battle/manager/battle_manager_fixture.h"
#include "tests/battle/manager/fight_script.h"

namespace fighter {
namespace {

using testing::BattleManagerTest;

// Used both as the length of the script and as the limit of the wait, so the player does not run
// out of input before the wait gives up: 600 s are 18000 frames.
constexpr int kMaxFightSeconds = 600;

class WholeFight : public BattleManagerTest {
 protected:
  // The script comes after StartBattle because its events carry absolute frame numbers; counting
  // from the current frame plus one puts the first event on the next frame.
  void StartScriptedFight(GameMode mode, GameDifficult difficulty) {
    StartBattle({.mode = mode, .difficulty = difficulty, .player = 0, .npc = 1, .map = 2});
    engine::Engine::Current().Service<engine::InputService>().SetScript(
        testing::FightScript(static_cast<std::uint64_t>(engine().time().frameCount) + 1, kMaxFightSeconds));
  }
};

TEST_F(WholeFight, EndsWithAWinnerInEveryModeThatDealsDamage) {
  struct Case {
    GameMode mode;
    GameDifficult difficulty;
    const char* name;
  };
  const Case cases[] = {
      {GameMode::ARCADE, GameDifficult::EASY, "arcade easy"},
      {GameMode::ARCADE, GameDifficult::HELL, "arcade hell"},
      {GameMode::VERSUS, GameDifficult::MEDIUM, "versus medium"},
      {GameMode::SURVIVAL, GameDifficult::HARD, "survival hard"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case, so no fight inherits the frame count, script or result of the
    // one before.
    RestartEngine();
    RegisterGameContent();
    StartScriptedFight(c.mode, c.difficulty);
    InGameGUI& hud = InGameGUI::I();
    // The HUD follows the fighters while they fight.
    RunFor(10.0);
    EXPECT_FLOAT_EQ(hud.p1Hub->IMG_HP->fillAmount, static_cast<float>(player().HP()) / player().maxHP);
    EXPECT_EQ(hud.p1Hub->TXT_KI->text, std::to_string(static_cast<int>(player().KI())) + "%");
    ASSERT_TRUE(RunUntil([this] { return manager().fightOver(); }, kMaxFightSeconds * 30)) << "no winner";
    // Read on the frame the fight ends, and kept as the value that the game's own flag, the
    // banners and the log line are compared with.
    const bool playerWon = !player().isDead();
    // Exactly one side may be dead. In survival npc() is the opponent standing at the end, so a
    // win there means the last of the chain fell.
    EXPECT_NE(player().isDead(), npc().isDead()) << "both or neither fell";
    EXPECT_EQ(GameManager::I().isWin, playerWon);
    RunFor(3.1);
    EXPECT_EQ(hud.winImg->activeSelf(), playerWon);
    EXPECT_EQ(hud.loseImg->activeSelf(), !playerWon);
    EXPECT_EQ(manager().endRequests(), 1) << "the end of the fight was asked for again";
    RunFor(5.0);
    // The spelling is that of the logged text and has to match it letter for letter.
    EXPECT_TRUE(Logged(std::string("Swith name: ") + (playerWon ? "win" : "lose")));
  }
}

TEST_F(WholeFight, TrainingTakesNoDamageSoItNeverEnds) {
  // Power-ups still raise HP; hits never lower it.
  StartScriptedFight(GameMode::TRANING, GameDifficult::MEDIUM);
  // The starting values are taken 5 s in and compared with "at least", since HP may rise. The 90 s
  // that follow are 2700 frames of scripted attacks.
  RunFor(5.0);
  const int playerHp = player().HP();
  const int npcHp = npc().HP();
  RunFor(90.0);
  EXPECT_FALSE(manager().fightOver());
  EXPECT_GE(player().HP(), playerHp);
  EXPECT_GE(npc().HP(), npcHp);
  EXPECT_FALSE(player().isDead() || npc().isDead());
}

}  // namespace
}  // namespace fighter
