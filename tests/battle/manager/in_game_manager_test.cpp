/*
 * Runs whole battles on a headless engine and checks what the match manager does around the
 * fighting: building the stage and the two fighters, holding them until the opening is over,
 * ending the fight, reviving the player, chaining survival opponents and refusing bad match data.
 * A test starts a battle, moves game time on by seconds or frames, and forces a turn of events by
 * setting HP to 0 instead of playing for it. The results are read from the manager, the fighters
 * and the HUD. Waits are tied to the opening, which ends between 3.4 and 3.6 s of game time, so a
 * change to its length moves many of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/data/effect_names.h"
#include "battle/hits/hitbox_area.h"
#include "battle/hud/in_game_gui.h"
#include "battle/link/battle_link.h"
#include "battle/stage/map_info.h"
#include "battle/states/base_skill.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/app_focus.h"
#include "engine/platform/haptics.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/battle/manager/battle_manager_fixture.h"

namespace fighter {
namespace {

using testing::BattleManagerTest;

// A fighter can be hit while its hitbox areas name it as their parent. One area with another
// parent, or none, is enough for false, so a false result means at least one area is cut off, not
// that all are. A fighter without areas gives true.
bool Hittable(FighterControl& fighter) {
  for (auto& area : fighter.gameObject().GetComponentsInChildren<HitboxArea>(true)) {
    if (area->parent != &fighter) return false;
  }
  return true;
}

class InGameManagerTest : public BattleManagerTest {};

// The two sides use different rows, 0 and 2, so a HUD that showed the same avatar twice or swapped
// the sides would fail.
TEST_F(InGameManagerTest, BuildsStageAndLinkedFightersAtTheSpawnPoints) {
  StartBattle({.player = 0, .npc = 2, .map = 1});
  ASSERT_NE(manager().playerP1(), nullptr);
  ASSERT_NE(manager().npcP2(), nullptr);
  MapInfo* stage = manager().currentMap();
  ASSERT_NE(stage, nullptr);
  EXPECT_EQ(player()._oppenent.get(), &npc());
  EXPECT_EQ(npc()._oppenent.get(), &player());
  // Only x is compared with the spawn point; the height is left open.
  EXPECT_EQ(player().transform().position().x, stage->p1SpawmPoint->transform().position().x);
  EXPECT_EQ(npc().transform().position().x, stage->p2SpawmPoint->transform().position().x);
  InGameGUI& hud = InGameGUI::I();
  EXPECT_EQ(hud.p1Hub->IMG_AVATAR->sprite, "UI/MenuAvatar/" + fighterRow(0).image);
  EXPECT_EQ(hud.p2Hub->IMG_AVATAR->sprite, "UI/MenuAvatar/" + fighterRow(2).image);
  EXPECT_EQ(hud.p2Hub->TXT_KI->text, std::to_string(static_cast<int>(npc().KI())) + "%");
  EXPECT_TRUE(Hittable(player()));
  EXPECT_TRUE(Hittable(npc()));
  // Goes over the whole log up to here, so an error logged anywhere in the setup fails the test
  // and is printed.
  for (const auto& line : logLines()) EXPECT_EQ(line.find("[error]"), std::string::npos) << line;
}

TEST_F(InGameManagerTest, FightersStartAfterTheOpeningAndPauseHoldsIt) {
  StartBattle();
  InGameGUI& hud = InGameGUI::I();
  RunFor(1.0);
  EXPECT_EQ(player().stateID(), StateID::NullStateID) << "started before the fight banner";
  // What the pause view does when it walks in, and when it resumes.
  engine::Engine::Current().State<BattleLink>().OnPause();
  // OnPause alone is not the whole pause: the time scale is set here by hand, and set back to 1
  // before OnResume below.
  engine::Time::SetTimeScale(0.0f);
  const float pausedAt = engine::Time::time();
  const engine::Vector3 npcAt = npc().transform().position();
  // 150 frames are 5 s at 30 frames a second, longer than the rest of the opening, so an opening
  // that ignored the pause would be finished by now.
  RunFrames(150);
  EXPECT_EQ(engine::Time::time(), pausedAt) << "game time went on while paused";
  EXPECT_FALSE(hud.menuBtn->activeSelf()) << "the opening ran on while paused";
  EXPECT_EQ(player().stateID(), StateID::NullStateID);
  EXPECT_EQ(npc().transform().position().x, npcAt.x);
  engine::Time::SetTimeScale(1.0f);
  engine::Engine::Current().State<BattleLink>().OnResume();
  RunFor(2.4);
  EXPECT_FALSE(hud.menuBtn->activeSelf()) << "3.4 s of game time in";
  RunFor(0.2);
  EXPECT_TRUE(hud.menuBtn->activeSelf());
  EXPECT_NE(player().stateID(), StateID::NullStateID);
  EXPECT_NE(npc().stateID(), StateID::NullStateID);
}

TEST_F(InGameManagerTest, TheEndOfAFightRunsOnceWhateverDiesAfter) {
  StartBattle();
  RunFor(3.6);
  npc().SetHP(0);
  EXPECT_TRUE(manager().fightOver());
  EXPECT_FALSE(Hittable(player())) << "a blast in flight could still land on the winner";
  EXPECT_FALSE(Hittable(npc()));
  // A death that slips through anyway asks again; nothing more happens.
  player().SetHP(0);
  // Both deaths are counted as requests, the opponent's first and the player's second, but the
  // first one alone decides the result: the win banner shows below although the player is at 0 HP
  // too.
  EXPECT_EQ(manager().endRequests(), 2);
  RunFor(3.5);
  InGameGUI& hud = InGameGUI::I();
  EXPECT_TRUE(hud.winImg->activeSelf());
  EXPECT_FALSE(hud.loseImg->activeSelf()) << "both banners shown";
}

// Three revivals are granted and the fourth is refused, which leaves the player dead and the
// counter at 3. Each granted one must also reopen the fight: not over, hitboxes back on the
// player, and the opening played again before the fighters move.
TEST_F(InGameManagerTest, RebornGivesHalfHpAndReplaysTheOpeningUpToThreeTimes) {
  StartBattle();
  RunFor(3.6);
  InGameGUI& hud = InGameGUI::I();
  for (int revival = 1; revival <= 4; ++revival) {
    player().SetHP(0);
    ASSERT_TRUE(player().isDead()) << "revival " << revival;
    RunFor(1.0);
    manager().Reborn();
    if (revival == 4) {
      EXPECT_TRUE(player().isDead()) << "a fourth revival was granted";
      EXPECT_EQ(manager().RebornCounter, 3);
      break;
    }
    EXPECT_EQ(manager().RebornCounter, revival);
    EXPECT_FALSE(player().isDead());
    EXPECT_EQ(player().HP(), player().maxHP / 2);
    // Integer division comes first, so the bar is compared with the rounded HP: a maximum of 101
    // gives 50, and a fill of 50/101, not 0.5.
    const int halfHp = player().maxHP / 2;  // revival HP is a whole number
    EXPECT_FLOAT_EQ(hud.p1Hub->IMG_HP->fillAmount, static_cast<float>(halfHp) / static_cast<float>(player().maxHP));
    EXPECT_FALSE(manager().fightOver());
    EXPECT_TRUE(Hittable(player()));
    RunFor(3.6);
    EXPECT_TRUE(hud.menuBtn->activeSelf()) << "revival " << revival;
    EXPECT_NE(player().stateID(), StateID::NullStateID) << "revival " << revival;
  }
}

TEST_F(InGameManagerTest, SurvivalChainOfFiveWithoutASceneChangeKeepsThePlayersHp) {
  StartBattle({.mode = GameMode::SURVIVAL});
  RunFor(3.6);
  for (int opponent = 1; opponent <= 5; ++opponent) {
    // The loss grows with each opponent (7, 14, 21 and so on), so a reset to full HP or to an
    // earlier round's value would be noticed.
    player().SetHP(player().maxHP - 7 * opponent);
    const int hp = player().HP();
    FighterControl& fallen = npc();
    // A Ref, unlike the plain reference above, can be tested after the object is destroyed. The
    // fallen fighter must still exist when its successor appears, since its height is read then,
    // and must be gone 6.1 s later.
    engine::Ref<FighterControl> fallenRef =
        manager().npcP2() ? fallen.gameObject().GetComponent<FighterControl>() : nullptr;
    // A blast of the fallen opponent still out when it goes.
    fallen.parts().AddNewPrefab(effect_names::kKiBlast, 1, 10);
    const EffectId blastId =
        fallen.parts().SpawnPrefab(effect_names::kKiBlast, fallen.transform().position(), {1, 0, 0});
    BaseSkill* blast = fallen.parts().SkillOf(blastId);
    ASSERT_NE(blast, nullptr) << "opponent " << opponent;
    // The owner is set by hand so that the blast surely belongs to the fallen fighter. Later it
    // may be despawned or have lost its owner; still being out with an owner is the failure.
    blast->owner = &fallen;
    fallen.SetHP(0);
    // The fifth death has no successor to wait for; it must end the fight instead.
    if (opponent == 5) break;
    EXPECT_FALSE(manager().fightOver()) << "opponent " << opponent;
    // At most 450 frames, 15 s, for the next opponent to take the place.
    ASSERT_TRUE(RunUntil([&] { return manager().npcP2() != fallenRef.get(); }, 30 * 15)) << "opponent " << opponent;
    FighterControl& next = npc();
    EXPECT_EQ(player().HP(), hp) << "the player was reset, opponent " << opponent;
    EXPECT_FLOAT_EQ(next.transform().position().y, fallenRef->transform().position().y + 30.0f);
    RunFor(6.1);
    EXPECT_FALSE(fallenRef) << "the old opponent stayed";
    EXPECT_FALSE(blast->IsSpawned() && blast->owner != nullptr) << "a skill outlived its owner";
    EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::Battle);
    EXPECT_EQ(player()._oppenent.get(), &next);
  }
  EXPECT_TRUE(manager().fightOver()) << "the fifth opponent did not end the chain";
  EXPECT_TRUE(GameManager::I().CheckEndSurvivalMode());
  RunFor(3.5);
  EXPECT_TRUE(InGameGUI::I().winImg->activeSelf());
}

TEST_F(InGameManagerTest, RefusedMatchesLogAndGoBackToTheMenu) {
  struct Case {
    const char* what;
    std::string levelData;
    std::string stage;
  };
  const Case cases[] = {
      {"an empty level piece", "kaze_lv1,,kaze_lv3", ""},
      {"a level outside data", "../../../../etc/passwd", ""},
      {"a rooted level name", "/etc/passwd", ""},
      {"a stage outside data", "", "../../etc/passwd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new engine and freshly loaded tables, so a value spoilt by one case does
    // not reach the next. The tables are loaded before StartBattle because the bad value must be
    // in its row when the match is built.
    RestartEngine();
    RegisterGameContent();
    ConfigDataManager::configFighter = LoadTable<ConfigFighter>(ConfigDataManager::kFighterPath);
    ConfigDataManager::configBattleMap = LoadTable<ConfigBattleMap>(ConfigDataManager::kBattleMapPath);
    ConfigDataManager::configAI = LoadTable<ConfigAI>(ConfigDataManager::kAIPath);
    if (!c.levelData.empty()) fighterRow(0).level_data = c.levelData;
    if (!c.stage.empty()) ConfigDataManager::configBattleMap->records.at(0).prefab = c.stage;
    StartBattle();
    EXPECT_TRUE(Logged("Battle refused")) << "no clear log";
    EXPECT_EQ(manager().playerP1(), nullptr);
    EXPECT_EQ(GameManager::I().defaultViewIndex, ViewIndex::SelectModeView);
    // The refusal must also lead out of the battle scene, within 300 frames (10 s).
    EXPECT_TRUE(RunUntil([] { return engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene; }, 300));
  }
}

TEST_F(InGameManagerTest, LosingTheWindowFocusCancelsTheVibration) {
  StartBattle();
  engine::Haptics* haptics = engine().FindService<engine::Haptics>();
  ASSERT_NE(haptics, nullptr);
  haptics->Vibrate(10000, 20);
  // No frame runs between the vibration and this report, so the cancel has to happen inside the
  // report itself, and exactly once.
  engine::AppFocus::Report(false);
  EXPECT_FALSE(haptics->IsVibrating());
  EXPECT_EQ(haptics->Records(engine::HapticKind::Cancel).size(), 1u);
  // Focus is given back so that the test does not end with the window reported as unfocused.
  engine::AppFocus::Report(true);
}

}  // namespace
}  // namespace fighter
