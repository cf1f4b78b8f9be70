#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/ui_builder.h"
#include "navigation/views/view_manager.h"
#include "tests/navigation/views/view_recorder.h"
#include "tests/support/headless_engine.h"

namespace {

using fighter::ViewIndex;
using fighter::ViewManager;
using navigationtest::CountCalls;
using navigationtest::FindCall;

class ViewNavigation : public testsupport::HeadlessEngineTest {
 protected:
  ViewNavigation() {
    pool = engine::SpawnPool::Create(ViewManager::kPoolName);
    for (const char* name : {"EmptyView", "MenuView", "SelectModeView", "ArcadeView", "SettingView", "CreditView"}) {
      navigationtest::AddRecordingView(*pool, name, &log);
    }
    navigationtest::AddRecordingView(*pool, "ShopView", &log, /*walkIn=*/0.5f);
    auto object = engine::ui::CreateCanvas("ViewManager", 0);
    manager = object->AddComponent<ViewManager>();
    manager->currentViewIndex = ViewIndex::MenuView;
  }

  // The views write into `log` as the engine ends them.
  ~ViewNavigation() override { engine().Shutdown(); }

  /// Runs frames until the manager is idle on `view` (its WalkedIn has run).
  void SettleOn(ViewIndex view) {
    const int before = CountCalls(log, fighter::ToString(view), "WalkedIn");
    ASSERT_TRUE(RunUntil([&] { return CountCalls(log, fighter::ToString(view), "WalkedIn") > before; }, 100))
        << "never walked in: " << fighter::ToString(view);
  }
  [[nodiscard]] std::string Current() const {
    const fighter::View* view = manager->currentView.get();
    return view ? fighter::ToString(view->viewID) : "none";
  }

  engine::Ref<engine::SpawnPool> pool;
  engine::Ref<ViewManager> manager;
  std::vector<navigationtest::ViewEvent> log;
};

TEST_F(ViewNavigation, FirstSwitchLoadsAtOnceAndPushesNothing) {
  EXPECT_EQ(Current(), "none");
  RunFrames(1);  // start-up switches at the end of the first frame
  EXPECT_EQ(Current(), "MenuView");
  EXPECT_TRUE(ViewManager::stackView.empty());
  // Enabled by the spawn, set up parked far away, then brought on screen.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0].call, "OnEnable");
  EXPECT_EQ(log[1].call, "Setup");
  EXPECT_FLOAT_EQ(log[1].x, -1000000.0f);
  EXPECT_EQ(log[2].call, "PreWalkIn");
  SettleOn(ViewIndex::MenuView);
  EXPECT_FLOAT_EQ(FindCall(log, "MenuView", "WalkedIn")->x, 0.0f);
  EXPECT_EQ(manager->currentView->transform().parent(), &manager->transform());
}

TEST_F(ViewNavigation, BackStackPushesTheViewLeftAndPopsOnReturn) {
  SettleOn(ViewIndex::MenuView);
  using VI = ViewIndex;
  enum class Op { Switch, Previous, BackEmpty };
  struct Step {
    Op op;
    VI target;  // for Switch and BackEmpty
    VI shown;
    std::vector<VI> stack;
  };
  const Step steps[] = {
      {Op::Switch, VI::SelectModeView, VI::SelectModeView, {VI::MenuView}},
      {Op::Switch, VI::ArcadeView, VI::ArcadeView, {VI::MenuView, VI::SelectModeView}},
      {Op::Switch, VI::SelectModeView, VI::SelectModeView, {VI::MenuView}},  // the top: popped
      {Op::Switch, VI::SettingView, VI::SettingView, {VI::MenuView, VI::SelectModeView}},
      {Op::Switch, VI::CreditView, VI::CreditView, {VI::MenuView, VI::SelectModeView, VI::SettingView}},
      {Op::Previous, VI::None, VI::SettingView, {VI::MenuView, VI::SelectModeView}},
      {Op::BackEmpty, VI::MenuView, VI::MenuView, {VI::SettingView}},
  };
  for (const auto& step : steps) {
    switch (step.op) {
      case Op::Switch:
        ViewManager::SwitchView(step.target);
        break;
      case Op::Previous:
        ViewManager::SwitchPrevious(nullptr, nullptr);
        break;
      case Op::BackEmpty:
        ViewManager::BackEmptyWithView(step.target, nullptr, nullptr);
        break;
    }
    SettleOn(step.shown);
    EXPECT_EQ(Current(), fighter::ToString(step.shown));
    EXPECT_EQ(ViewManager::stackView, step.stack) << "after switching to " << fighter::ToString(step.shown);
  }
}

TEST_F(ViewNavigation, FiveFramesFromWalkOutToWalkedInAndTheOldViewIsReleased) {
  SettleOn(ViewIndex::MenuView);
  RunFrames(3);
  int callbacks = 0;
  ViewManager::SwitchView(ViewIndex::SelectModeView, [&] { ++callbacks; });
  SettleOn(ViewIndex::SelectModeView);
  const auto* out = FindCall(log, "MenuView", "PreWalkOut");
  const auto* in = FindCall(log, "SelectModeView", "WalkedIn");
  ASSERT_TRUE(out && in);
  EXPECT_EQ(in->frame - out->frame, 5u);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(CountCalls(log, "MenuView", "OnDisable"), 1);  // despawned to the pool
  EXPECT_EQ(pool->SpawnedCount("MenuView"), 0);
}

TEST_F(ViewNavigation, ASwitchCallbackMaySwitchAgain) {
  SettleOn(ViewIndex::MenuView);
  int arcadeCallbacks = 0;
  std::string seen;
  ViewManager::SwitchView(ViewIndex::SelectModeView, [&, note = std::string(64, 'x')] {
    ViewManager::SwitchView(ViewIndex::ArcadeView, [&] { ++arcadeCallbacks; });
    seen = note;  // this callback's own state outlives the switch it made
  });
  SettleOn(ViewIndex::SelectModeView);
  SettleOn(ViewIndex::ArcadeView);
  EXPECT_EQ(seen, std::string(64, 'x'));
  EXPECT_EQ(arcadeCallbacks, 1);
  EXPECT_EQ(ViewManager::stackView, (std::vector<ViewIndex>{ViewIndex::MenuView, ViewIndex::SelectModeView}));
}

TEST_F(ViewNavigation, SwitchDuringWalkOutWalksTheSameViewOutAgainUnlessItWasReleased) {
  struct Case {
    int framesBefore;  // frames of the first walk-out before the second switch (3: released)
    ViewIndex second;
    int preWalkOuts;
    std::vector<ViewIndex> stack;  // after the second switch settles
  };
  // From SelectModeView (stack [Menu]) a switch to ArcadeView is cut short during its walk-out.
  const Case cases[] = {
      {1, ViewIndex::SettingView, 2, {ViewIndex::MenuView, ViewIndex::SelectModeView, ViewIndex::SelectModeView}},
      {1, ViewIndex::SelectModeView, 2, {ViewIndex::MenuView}},  // the top of the stack: popped instead
      // After the release there is no current view: the target loads at once and nothing is pushed.
      {3, ViewIndex::SettingView, 1, {ViewIndex::MenuView, ViewIndex::SelectModeView}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(fighter::ToString(c.second) + " after " + std::to_string(c.framesBefore) + " frames");
    ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr);
    SettleOn(ViewIndex::MenuView);
    ViewManager::stackView.clear();
    ViewManager::SwitchView(ViewIndex::SelectModeView);
    SettleOn(ViewIndex::SelectModeView);
    log.clear();

    int firstCallbacks = 0;
    ViewManager::SwitchView(ViewIndex::ArcadeView, [&] { ++firstCallbacks; });
    RunFrames(c.framesBefore);
    ASSERT_EQ(CountCalls(log, "SelectModeView", "WalkedOut"), 1);
    ASSERT_EQ(CountCalls(log, "SelectModeView", "OnDisable"), c.framesBefore >= 3 ? 1 : 0);
    ViewManager::SwitchView(c.second);
    if (c.framesBefore >= 3) {
      EXPECT_EQ(Current(), fighter::ToString(c.second));  // loaded at once
    }
    SettleOn(c.second);
    EXPECT_EQ(CountCalls(log, "SelectModeView", "PreWalkOut"), c.preWalkOuts);
    EXPECT_EQ(CountCalls(log, "ArcadeView", "Setup"), 0);
    EXPECT_EQ(firstCallbacks, 0);
    EXPECT_EQ(Current(), fighter::ToString(c.second));
    EXPECT_EQ(ViewManager::stackView, c.stack);
  }
}

TEST_F(ViewNavigation, SwitchDuringWalkInDropsItsWalkedInAndCallback) {
  SettleOn(ViewIndex::MenuView);
  int shopCallbacks = 0;
  ViewManager::SwitchView(ViewIndex::ShopView, [&] { ++shopCallbacks; });  // walks in over 0.5 s
  ASSERT_TRUE(RunUntil([&] { return Current() == "ShopView"; }, 20));
  RunFrames(2);
  ViewManager::SwitchView(ViewIndex::SelectModeView);
  SettleOn(ViewIndex::SelectModeView);
  RunFrames(30);
  EXPECT_EQ(CountCalls(log, "ShopView", "WalkedIn"), 0);
  EXPECT_EQ(CountCalls(log, "ShopView", "PreWalkOut"), 1);
  EXPECT_EQ(shopCallbacks, 0);
  EXPECT_EQ(ViewManager::stackView, (std::vector<ViewIndex>{ViewIndex::MenuView, ViewIndex::ShopView}));
}

TEST_F(ViewNavigation, TemplateWithoutViewLogsNotFoundAndTheNextSwitchLoads) {
  pool->AddTemplate("CasinoView",
                    [](engine::Transform* parent) { return engine::ui::CreateStretched("CasinoView", parent); });
  SettleOn(ViewIndex::MenuView);
  ViewManager::SwitchView(ViewIndex::CasinoView);
  RunFrames(10);
  EXPECT_TRUE(LogContains("[ViewManager] Not found CasinoView"));
  EXPECT_EQ(Current(), "none");
  EXPECT_FALSE(engine::GameObject::Find("CasinoView"));  // nothing without a view stays up

  ViewManager::SwitchView(ViewIndex::SelectModeView);
  EXPECT_EQ(Current(), "SelectModeView");  // no current view: loaded at once
  SettleOn(ViewIndex::SelectModeView);
}

// A switch to a view the scene cannot show still ends its caller's wait (a cover faded in before
// it must come down): the menu comes in its place, or, with no menu either, the callback runs at once.
TEST_F(ViewNavigation, AViewTheSceneCannotShowBringsTheMenuInItsPlace) {
  struct Case {
    const char* name;
    ViewIndex asked;
    const char* logged;
  };
  const Case cases[] = {
      {"no template", ViewIndex::HelpView,
       "[ViewManager] Not found HelpView (no template in the pool); showing MenuView"},
      {"unregistered", ViewIndex::UnlockFighterView,
       "[ViewManager] No view registered for UnlockFighterView; showing MenuView"},
  };
  SettleOn(ViewIndex::MenuView);
  ViewManager::SwitchView(ViewIndex::SettingView);
  SettleOn(ViewIndex::SettingView);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int callbacks = 0;
    ViewManager::SwitchView(c.asked, [&callbacks] { ++callbacks; });
    SettleOn(ViewIndex::MenuView);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Current(), "MenuView");
    EXPECT_TRUE(LogContains(c.logged));
    ViewManager::BackEmptyWithView(ViewIndex::SettingView, nullptr, nullptr);
    SettleOn(ViewIndex::SettingView);
  }
  EXPECT_FALSE(LogContains("switch ignored"));
}

// A scene whose pool holds only EmptyView.
class ViewNavigationWithoutMenu : public testsupport::HeadlessEngineTest {
 protected:
  ViewNavigationWithoutMenu() {
    navigationtest::AddRecordingView(*engine::SpawnPool::Create(ViewManager::kPoolName), "EmptyView", &log);
    manager = engine::ui::CreateCanvas("ViewManager", 0)->AddComponent<ViewManager>();
    manager->currentViewIndex = ViewIndex::EmptyView;
  }
  ~ViewNavigationWithoutMenu() override { engine().Shutdown(); }

  engine::Ref<ViewManager> manager;
  std::vector<navigationtest::ViewEvent> log;
};

TEST_F(ViewNavigationWithoutMenu, ARefusedSwitchRunsItsCallbackAtOnce) {
  ASSERT_TRUE(RunUntil([&] { return CountCalls(log, "EmptyView", "WalkedIn") == 1; }, 100));
  int callbacks = 0;
  ViewManager::SwitchView(ViewIndex::HelpView, [&callbacks] { ++callbacks; });
  EXPECT_EQ(callbacks, 1);  // at once: nothing will walk in to run it later
  RunFrames(10);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(manager->currentView->viewID, ViewIndex::EmptyView);  // nothing changed
  EXPECT_EQ(CountCalls(log, "EmptyView", "PreWalkOut"), 0);
  EXPECT_TRUE(ViewManager::stackView.empty());
  EXPECT_TRUE(
      LogContains("[ViewManager] Not found HelpView (no template in the pool); switch ignored, its callback runs now"));
}

}  // namespace
