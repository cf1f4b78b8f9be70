/*
 * Plays a finished fight on the battle HUD and checks the banners, the camera flags, the
 * interstitial request and the result view at fixed moments of engine time. The fixture replaces
 * the ad hook in BattleLink before the battle is built, and the test parameter decides whether the
 * hook keeps its callback or answers at once. The remaining tests cover the wait before the next
 * survival opponent and banner coroutines whose HUD is destroyed while they run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/link/battle_link.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_builder.h"
#include "navigation/views/view_manager.h"
#include "tests/support/battle_scene_fixture.h"

namespace fighter {
namespace {

class ResultStandIn : public View {};

struct EndCase {
  const char* name;
  bool playerWins;
  bool adShows;  // false: the request fails at once
};

class EndOfFight : public testsupport::BattleSceneTest, public ::testing::WithParamInterface<EndCase> {
 protected:
  EndOfFight() {
    engine().State<BattleLink>().actionInter = [this](const std::string& name, engine::Action<bool> callback) {
      asked.push_back(name);
      if (GetParam().adShows) {
        pending = std::move(callback);  // closed by the test
      } else {
        // The answer comes inside the request itself, so the asking code must cope with its
        // callback running before the call returns.
        callback(false);
      }
    };
  }

  void SetUp() override {
    BuildBattle();
    // The pool is dereferenced without a check, so it has to exist by now. A root with a bare View
    // component is enough for the switch to RewardView to complete.
    engine::SpawnPool::Find(ViewManager::kPoolName)->AddTemplate("RewardView", [](engine::Transform* parent) {
      auto root = engine::ui::CreateStretched("RewardView", parent);
      root->AddComponent<ResultStandIn>();
      return root;
    });
    RunFrames(3);  // the view manager opens on the empty view
    // Taken after the opening frames, so the seconds in the test count from the start of its body.
    start_ = engine().time().time;
  }
  // Time moves in whole frames, so this stops on the first frame at or after the target: with 30
  // frames a second, 0.95 is reached at frame 29, about 0.967 s. The small tolerance keeps
  // rounding in the summed clock from costing an extra frame.
  void RunUntilSecond(double second) {
    while (engine().time().time < start_ + second - 1e-6) engine().Step();
  }
  [[nodiscard]] bool Active(const engine::Ref<engine::GameObject>& object) const { return object->activeSelf(); }
  [[nodiscard]] ViewIndex CurrentView() const { return ViewManager::I().currentViewIndex; }

  std::vector<std::string> asked;
  engine::Action<bool> pending;

 private:
  double start_ = 0.0;
};

TEST_P(EndOfFight, BannersCameraAndResultFollowTheTimeline) {
  const EndCase& c = GetParam();
  InGameGUI& gui = hud();
  const auto result = c.playerWins ? gui.winImg : gui.loseImg;
  const auto other = c.playerWins ? gui.loseImg : gui.winImg;
  const std::string event = c.playerWins ? "win" : "lose";
  // Shown first, so that finding it hidden below proves the end of the fight hid it.
  gui.menuBtn->SetActive(true);
  // As the battle manager and the fallen fighter do at the death.
  gui.StartCoroutine(c.playerWins ? gui.WinFX() : gui.LoseFX());
  gui.ActEndFight(c.playerWins);

  // 0 s: knock-out banner, camera on the fallen fighter, no pause button.
  EXPECT_TRUE(Active(gui.koImg));
  EXPECT_FALSE(Active(gui.menuBtn));
  // The flags follow the loser first and the winner from 3 s on. When the player wins, P2 has
  // fallen, so showOnlyP2 is set here and showOnlyP1 after the swap.
  EXPECT_EQ(cameraRig().showOnlyP2, c.playerWins);
  EXPECT_EQ(cameraRig().showOnlyP1, !c.playerWins);
  // The starting scale is read instead of assumed; the next check only needs it unchanged until
  // the growth begins.
  const float koScale = gui.koImg->transform().localScale.x;
  RunUntilSecond(0.95);
  EXPECT_FLOAT_EQ(gui.koImg->transform().localScale.x, koScale);
  // 1 s: it grows to full size over 0.2 s.
  RunUntilSecond(1.25);
  EXPECT_FLOAT_EQ(gui.koImg->transform().localScale.x, 1.0f);
  // 3 s: the result banner, camera on the winner.
  RunUntilSecond(2.95);
  EXPECT_TRUE(Active(gui.koImg));
  EXPECT_FALSE(Active(result));
  RunUntilSecond(3.05);
  EXPECT_FALSE(Active(gui.koImg));
  EXPECT_TRUE(Active(result));
  EXPECT_FALSE(Active(other));
  EXPECT_EQ(cameraRig().showOnlyP1, c.playerWins);
  EXPECT_EQ(cameraRig().showOnlyP2, !c.playerWins);
  // 6 s: the interstitial chance, then the result view.
  RunUntilSecond(5.95);
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(LogContains("Swith name"));
  RunUntilSecond(6.05);
  // An assertion, because without a request there would be no stored callback to call further
  // down.
  ASSERT_EQ(asked, std::vector<std::string>{event});
  EXPECT_TRUE(LogContains("[error] Swith name: " + event));
  if (c.adShows) {
    RunFrames(30);  // the ad is on screen
    EXPECT_EQ(CurrentView(), ViewIndex::EmptyView);
    pending(true);
  }
  // Shown or failed, the ad must lead on to the result view.
  EXPECT_TRUE(RunUntil([this] { return CurrentView() == ViewIndex::RewardView; }, 30));
}

INSTANTIATE_TEST_SUITE_P(WinOrLose, EndOfFight,
                         ::testing::Values(EndCase{"WinAdShows", true, true}, EndCase{"WinAdFails", true, false},
                                           EndCase{"LoseAdShows", false, true}, EndCase{"LoseAdFails", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class NextSurvivalOpponent : public testsupport::BattleSceneTest {};

TEST_F(NextSurvivalOpponent, ComesOneSecondAfterTheFallenBodyLands) {
  int created = 0;
  // A counter instead of a flag, so that a repeated creation would show up too.
  engine().State<BattleLink>().createNewNpcEnemy = [&created] { ++created; };
  hud().ActShowNewEnemy();
  EXPECT_TRUE(cameraRig().showOnlyP2);
  RunFor(2.0);
  EXPECT_EQ(created, 0) << "waits for the body to land";
  // The one-second wait counts from this flag, not from ActShowNewEnemy: two seconds without it
  // created nothing, and the opponent comes between 0.95 s and 1.05 s after it.
  hud().startShowDeadOne = true;
  RunFor(0.95);
  EXPECT_EQ(created, 0);
  RunFor(0.1);
  EXPECT_EQ(created, 1);
  RunFor(2.0);
  EXPECT_EQ(created, 1);
  EXPECT_FALSE(hud().koImg->activeSelf()) << "no end-of-fight banners in a chain";
  EXPECT_FALSE(hud().winImg->activeSelf());
}

}  // namespace
}  // namespace fighter

namespace fighter {
namespace {

class RoutineHost : public engine::Component {};
class BannerRoutines : public testsupport::BattleSceneTest {};

TEST_F(BannerRoutines, RunOnTheBattleManagersObjectAndOutliveTheHud) {
  // The coroutines belong to a component on a separate object, so destroying the HUD does not end
  // them along with it.
  auto host = engine::GameObject::Create("Manager")->AddComponent<RoutineHost>();
  host->StartCoroutine(hud().ReadyFX());
  host->StartCoroutine(hud().FightFX());
  host->StartCoroutine(hud().WinFX());
  RunFrames(3);
  // Three frames have started the routines, so the HUD disappears while they are still waiting on
  // their later steps.
  engine::GameObject::DestroyImmediate(&hud().gameObject());
  RunFor(4.0);  // every banner step runs against banners that are gone
  EXPECT_TRUE(host);
}

}  // namespace
}  // namespace fighter
