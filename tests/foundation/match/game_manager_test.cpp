/*
 * Drives GameManager through setting up a match: choosing opponent, AI level and stage, following
 * a survival chain, working out the reward and opening the first view. The tables it reads are
 * static fields of ConfigDataManager, which the fixture fills and some tests swap. Random draws
 * are scripted through a queue consumed in call order, so the order of the draws is part of what
 * is checked. View switches go to hooks that record them.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/boot/scene_index.h"
#include "foundation/match/game_manager.h"
#include "game/scenes/loading_screen_builder.h"
#include "tests/foundation/config/config_test_tables.h"

namespace fighter {
namespace {

using CT = CurrencyType;

// Starts each test with eight playable fighters, AI rows written as {id, difficulty}, a reward of
// 100 and three stages.
class MatchSetUp : public testtables::TablesTest {
 protected:
  MatchSetUp() {
    ConfigDataManager::configFighter = testtables::PlayableFighters(8);
    ConfigDataManager::configAI = testtables::AIRows({{21, 0}, {22, 0}, {31, 1}, {41, 2}, {51, 3}});
    ConfigDataManager::configGameMode = testtables::GameModes(100);
    ConfigDataManager::configBattleMap = testtables::Stages(3);
    ViewSwitchHook::switchView = [this](ViewIndex view) { switches.push_back(view); };
    // Keeps the completion callback instead of running it, so a test decides when the view counts
    // as open.
    ViewSwitchHook::switchViewThen = [this](ViewIndex view, engine::Action<> done) {
      switches.push_back(view);
      pendingDone = std::move(done);
    };
  }
  // Both hooks capture this fixture, so they must be cleared before it goes, or a later view
  // switch would call into a destroyed object. Scripted draws left over would otherwise be taken
  // by the next test.
  ~MatchSetUp() override {
    ViewSwitchHook::switchView = nullptr;
    ViewSwitchHook::switchViewThen = nullptr;
    engine::Random::ClearQueued();
  }

  /// Every opponent RandomNewEnemy can give, by scripting each draw in turn.
  std::set<int> PossibleOpponents(GameManager& gm) {
    std::set<int> seen;
    // Runs through more draws than there can be candidates, since the player is never one. Every
    // candidate gets its turn, and the surplus draws must still land on a legal opponent because
    // callers compare the whole set. Afterwards gm.npc holds the last pick.
    for (int draw = 0; draw <= ConfigDataManager::configFighter->count(); ++draw) {
      engine::Random::QueueInts({draw, 0});
      gm.RandomNewEnemy();
      seen.insert(gm.npc);
    }
    return seen;
  }

  std::vector<ViewIndex> switches;
  engine::Action<> pendingDone;
};

// Price types other than COMMING_SOON do not matter here. In the last case 0 is the player, 1 is
// coming soon, and 4 and 2 are beaten, which leaves 3.
TEST_F(MatchSetUp, OpponentCandidatesArePlayableNotThePlayerAndNotBeaten) {
  struct Case {
    const char* what;
    std::vector<CT> fighters;
    int player;
    std::vector<int> chain;  // opponents beaten earlier in a survival chain
    std::set<int> expected;
  };
  const std::vector<Case> cases = {
      {"coming soon and player left out", {CT::RUMAE, CT::COMMING_SOON, CT::RUMAE, CT::RUMAE}, 0, {}, {2, 3}},
      {"owned and locked alike", {CT::DIAMOND, CT::ADS, CT::DIRECT_ADS, CT::NOEL_GIFT, CT::RUMAE}, 4, {}, {0, 1, 2, 3}},
      {"player in the middle", {CT::RUMAE, CT::RUMAE, CT::RUMAE}, 1, {}, {0, 2}},
      {"beaten ones left out", {CT::RUMAE, CT::COMMING_SOON, CT::RUMAE, CT::RUMAE, CT::RUMAE}, 0, {4, 2}, {3}},
  };
  for (const auto& c : cases) {
    ConfigDataManager::configFighter = testtables::Fighters(c.fighters);
    GameManager& gm = GameManager::I();
    // The manager is shared by all cases, so the chain of the one before has to be cleared first.
    gm.ResetVernusMatch();
    gm.player = c.player;
    for (int beaten : c.chain) {
      // NextEnemy adds the current npc to the chain and then picks a new one, so npc has to be set
      // before each call to decide who counts as beaten.
      gm.npc = beaten;
      gm.NextEnemy();
    }
    ASSERT_EQ(gm.GetArcadeLastEnemy(), c.chain) << c.what;
    EXPECT_EQ(PossibleOpponents(gm), c.expected) << c.what;
  }
}

// 7 is no index in the two-row table, so finding it afterwards proves that npc was left alone.
TEST_F(MatchSetUp, NoCandidateKeepsTheOpponentAndSaysWhy) {
  const std::vector<std::pair<const char*, std::shared_ptr<ConfigFighter>>> cases = {
      {"only the player is playable", testtables::Fighters({CT::RUMAE, CT::COMMING_SOON})},
      {"no fighter table", nullptr},
  };
  for (const auto& [what, table] : cases) {
    ConfigDataManager::configFighter = table;
    GameManager& gm = GameManager::I();
    gm.player = 0;
    gm.npc = 7;
    const int before = CountLog("No opponent to choose");
    gm.RandomNewEnemy();
    EXPECT_EQ(gm.npc, 7) << what;
    EXPECT_EQ(CountLog("No opponent to choose"), before + 1) << what;
  }
}

// The draw is an index among the rows of the chosen difficulty, not among all rows: EASY has 21
// and 22, so draw 1 gives 22.
TEST_F(MatchSetUp, AILevelIsARandomRowOfTheMatchDifficulty) {
  GameManager& gm = GameManager::I();
  struct Case {
    GameDifficult difficult;
    int draw;
    int id;
  };
  for (const auto& c : std::vector<Case>{{GameDifficult::EASY, 0, 21},
                                         {GameDifficult::EASY, 1, 22},
                                         {GameDifficult::MEDIUM, 0, 31},
                                         {GameDifficult::HELL, 0, 51}}) {
    gm.gameDifficult = c.difficult;
    engine::Random::QueueInts({c.draw});
    gm.RandomEnemyAI();
    EXPECT_EQ(gm.GetEnemyAILevel(), c.id);
  }
  // Only a row of difficulty 0 remains, so HARD finds nothing and the 51 picked for HELL stays.
  ConfigDataManager::configAI = testtables::AIRows({{21, 0}});
  gm.gameDifficult = GameDifficult::HARD;
  gm.RandomEnemyAI();
  EXPECT_EQ(gm.GetEnemyAILevel(), 51);  // kept
  EXPECT_TRUE(LogContains("No AI row for difficulty 2"));
}

// The test is for exactly four, not four or more: at five it is false again. It therefore has to
// be asked after each win, before the chain grows further.
TEST_F(MatchSetUp, SurvivalEndsWithExactlyFourBeaten) {
  GameManager& gm = GameManager::I();
  const std::vector<std::pair<int, bool>> cases = {{0, false}, {3, false}, {4, true}, {5, false}};
  for (const auto& [beaten, ends] : cases) {
    gm.ResetNewMatch();
    for (int i = 0; i < beaten; ++i) gm.NextEnemy();
    ASSERT_EQ(gm.GetArcadeLastEnemy().size(), static_cast<std::size_t>(beaten));
    EXPECT_EQ(gm.CheckEndSurvivalMode(), ends) << beaten;
  }
}

// ResetNewMatch picks the first opponent and four NextEnemy calls pick the rest, each leaving out
// those already beaten. Eight fighters less the player leave seven candidates, enough for five
// different ones.
TEST_F(MatchSetUp, ASurvivalChainMeetsFiveDifferentOpponents) {
  GameManager& gm = GameManager::I();
  gm.gameMode = GameMode::SURVIVAL;
  gm.player = 3;
  gm.ResetNewMatch();
  std::set<int> met{gm.npc};
  while (!gm.CheckEndSurvivalMode()) {
    gm.NextEnemy();
    met.insert(gm.npc);
    EXPECT_EQ(gm.defaultViewIndex, ViewIndex::PrepareFightView);
  }
  EXPECT_EQ(met.size(), 5u);
  EXPECT_EQ(met.count(3), 0u);
}

// In survival the row's reward is scaled by the number beaten: 100 pays 0, 50, 200, 400 and 600
// for zero to four, that is 0, 1/2, 2, 4 and 6 times. Half of 101 is 50.5 and pays 50. The other
// modes pay the row's reward unchanged, so ARCADE with three beaten still gives 100.
TEST_F(MatchSetUp, RumaeRewardFollowsTheSurvivalTable) {
  struct Case {
    GameMode mode;
    int reward;
    int beaten;
    int paid;
  };
  const std::vector<Case> cases = {
      {GameMode::SURVIVAL, 100, 0, 0},   {GameMode::SURVIVAL, 100, 1, 50},  {GameMode::SURVIVAL, 100, 2, 200},
      {GameMode::SURVIVAL, 100, 3, 400}, {GameMode::SURVIVAL, 100, 4, 600}, {GameMode::SURVIVAL, 101, 1, 50},
      {GameMode::ARCADE, 100, 3, 100},   {GameMode::VERSUS, 80, 0, 80},     {GameMode::TRANING, 0, 0, 0},
  };
  GameManager& gm = GameManager::I();
  for (const auto& c : cases) {
    ConfigDataManager::configGameMode = testtables::GameModes(c.reward);
    gm.gameMode = c.mode;
    gm.gameDifficult = GameDifficult::HARD;
    gm.ResetVernusMatch();
    for (int i = 0; i < c.beaten; ++i) gm.NextEnemy();
    EXPECT_EQ(gm.GetRumaeReward(), c.paid) << static_cast<int>(c.mode) << " r " << c.reward << " c " << c.beaten;
  }
}

TEST_F(MatchSetUp, RewardWithoutAGameModeRowIsZero) {
  // A row id is the mode's number plus four times the difficulty's. SURVIVAL is 2 and MEDIUM is 1,
  // so the row left out is 2 + 4 * 1 = 6.
  ConfigDataManager::configGameMode = testtables::GameModes(100, /*skipId=*/2 + 4 * 1);
  GameManager& gm = GameManager::I();
  gm.gameMode = GameMode::SURVIVAL;
  gm.gameDifficult = GameDifficult::MEDIUM;
  // One opponent is beaten so that the zero comes from the missing row; an empty chain would pay
  // zero anyway.
  gm.NextEnemy();
  EXPECT_EQ(gm.GetRumaeReward(), 0);
  EXPECT_TRUE(LogContains("No game-mode row 6"));
}

// The opponent is drawn before the AI row. With player 0 the candidates are 1 to 7, so ARCADE's
// draws {0, 1} give fighter 1 and the second EASY row, 22, and SURVIVAL's 2 gives fighter 3.
// VERSUS spends its single draw on the AI row.
TEST_F(MatchSetUp, OnPlayPicksByModeThenOpensThePreFightView) {
  struct Case {
    GameMode mode;
    std::vector<int> draws;
    int npc;
    int aiLevel;
  };
  const std::vector<Case> cases = {
      {GameMode::ARCADE, {0, 1}, 1, 22},
      {GameMode::SURVIVAL, {2, 1}, 3, 22},
      {GameMode::VERSUS, {1}, 5, 22},   // keeps the chosen opponent
      {GameMode::TRANING, {1}, 5, 21},  // picks nothing
  };
  GameManager& gm = GameManager::I();
  for (const auto& c : cases) {
    gm.player = 0;
    gm.npc = 5;
    gm.gameDifficult = GameDifficult::EASY;
    // Sets the AI level to 21 first, so that a mode which draws nothing can be told from one that
    // draws 22.
    engine::Random::QueueInts({0});
    gm.RandomEnemyAI();
    ASSERT_EQ(gm.GetEnemyAILevel(), 21);
    switches.clear();
    gm.gameMode = c.mode;
    engine::Random::QueueInts(c.draws);
    gm.OnPlay();
    // TRANING leaves its draw in the queue, where a later pick would take it.
    engine::Random::ClearQueued();
    EXPECT_EQ(gm.npc, c.npc) << static_cast<int>(c.mode);
    EXPECT_EQ(gm.GetEnemyAILevel(), c.aiLevel) << static_cast<int>(c.mode);
    EXPECT_EQ(switches, std::vector<ViewIndex>{ViewIndex::PrepareFightView});
  }
}

// ResetNewMatch picks a new opponent and stage, ResetVernusMatch keeps both, and ClearToMenu keeps
// both but is the one that also clears totalBonus.
TEST_F(MatchSetUp, ResetsClearTheChainAndChooseTheNextFirstView) {
  enum class Reset { NewMatch, Versus, ToMenu };
  struct Case {
    Reset reset;
    bool newPicks;
    int totalBonus;
    ViewIndex view;
  };
  const std::vector<Case> cases = {
      {Reset::NewMatch, true, 9, ViewIndex::PrepareFightView},
      {Reset::Versus, false, 9, ViewIndex::PrepareFightView},
      {Reset::ToMenu, false, 0, ViewIndex::SelectModeView},
  };
  GameManager& gm = GameManager::I();
  for (const auto& c : cases) {
    gm.player = 0;
    gm.ResetVernusMatch();
    gm.NextEnemy();
    // Set after NextEnemy, which picks an opponent itself. Fighter 6 and map 2 differ from what
    // the scripted zeros give, fighter 1 and map 0, so a new pick is visible.
    gm.npc = 6;
    gm.map = 2;
    gm.currentHP = 50;
    gm.totalBonus = 9;
    engine::Random::QueueInts({0, 0, 0});
    switch (c.reset) {
      case Reset::NewMatch:
        gm.ResetNewMatch();
        break;
      case Reset::Versus:
        gm.ResetVernusMatch();
        break;
      case Reset::ToMenu:
        gm.ClearToMenu();
        break;
    }
    engine::Random::ClearQueued();
    EXPECT_EQ(gm.currentHP, 0);
    EXPECT_TRUE(gm.GetArcadeLastEnemy().empty());
    EXPECT_EQ(gm.totalBonus, c.totalBonus);
    EXPECT_EQ(gm.defaultViewIndex, c.view);
    EXPECT_EQ(gm.npc, c.newPicks ? 1 : 6);
    EXPECT_EQ(gm.map, c.newPicks ? 0 : 2);
  }
}

TEST_F(MatchSetUp, RandomMapReachesEveryStageUpToTheLast) {
  GameManager& gm = GameManager::I();
  for (const int stages : {1, 3, 7}) {
    ConfigDataManager::configBattleMap = testtables::Stages(stages);
    for (int draw = 0; draw < stages; ++draw) {
      engine::Random::QueueInts({draw});
      gm.RandomMap();
      EXPECT_EQ(gm.map, draw) << stages << " stages";
    }
    EXPECT_EQ(gm.map, stages - 1) << "the top index is a stage of its own";
    // The seeded source, unscripted, also comes to the last stage and never past it.
    std::set<int> seen;
    // The queue is used up by now, so these draws are unscripted. For seven stages the chance of
    // missing a given one in 200 even draws is (6/7)^200, less than one in a trillion.
    for (int i = 0; i < 200; ++i) {
      gm.RandomMap();
      seen.insert(gm.map);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), stages);
    EXPECT_EQ(*seen.rbegin(), stages - 1);
  }
}

// The callback has already run when Init returns, so the count can be checked at once.
TEST_F(MatchSetUp, InitOpensTheMenuFirstAndCallsBack) {
  GameManager& gm = GameManager::I();
  int calls = 0;
  gm.Init([&] { ++calls; });
  EXPECT_EQ(gm.defaultViewIndex, ViewIndex::MenuView);
  EXPECT_EQ(calls, 1);
  gm.Init(nullptr);  // no callback is fine
}

// ClearToMenu makes SelectModeView the default, and the scene-loaded event is then raised by hand
// in place of real scene loads.
TEST_F(MatchSetUp, OnlyTheMainSceneSwitchesToTheDefaultViewThenDropsTheLoadingScreen) {
  auto holder = engine::GameObject::Create("GlobalGUI");
  auto loading = BuildLoadingScreen<LoadMainMenu>(holder->transform(), "LoadMainMenu", "LOADING", 1000);
  holder->AddComponent<GlobalGUI>()->loadMainMenu = loading;
  loading->gameObject().SetActive(true);

  GameManager& gm = GameManager::I();
  gm.ClearToMenu();
  for (int scene : {SceneIndex::BootScene, SceneIndex::EmptyScene, SceneIndex::Battle}) {
    engine::SceneManager::sceneLoaded().Invoke(scene);
  }
  EXPECT_TRUE(switches.empty());
  engine::SceneManager::sceneLoaded().Invoke(SceneIndex::MainScene);
  EXPECT_EQ(switches, std::vector<ViewIndex>{ViewIndex::SelectModeView});
  // Stops the test here if no callback was kept, since calling an empty one below would fail.
  ASSERT_TRUE(static_cast<bool>(pendingDone));
  RunFor(1.0);
  EXPECT_TRUE(loading->gameObject().activeSelf());  // stays up until the view has walked in
  pendingDone();
  // Allows a second for the screen to go; it need not vanish within the callback itself.
  RunFor(1.0);
  EXPECT_FALSE(loading->gameObject().activeSelf());
}

// Calls the scene handler directly, without the event. Init has just made MenuView the default,
// hence its name in the log line.
TEST_F(MatchSetUp, WithoutViewNavigationTheSwitchIsLoggedAndCompletes) {
  ViewSwitchHook::switchView = nullptr;
  ViewSwitchHook::switchViewThen = nullptr;
  GameManager& gm = GameManager::I();
  gm.Init(nullptr);
  gm.OnLevelFinishedLoading(2);
  EXPECT_TRUE(LogContains("No view navigation installed; switch to view MenuView"));
}

TEST_F(MatchSetUp, TheMatchSurvivesSceneChanges) {
  GameManager& gm = GameManager::I();
  // Scene index -1 means the object belongs to no loaded scene, so loading one does not destroy it
  // and the reference gm stays valid.
  EXPECT_EQ(gm.gameObject().sceneIndex(), -1);
  gm.npc = 4;
  engine::SceneManager::RegisterScene(40, "match-a", [] {});
  engine::SceneManager::LoadScene(40);
  EXPECT_EQ(&GameManager::I(), &gm);
  EXPECT_EQ(GameManager::I().npc, 4);
}

}  // namespace
}  // namespace fighter
