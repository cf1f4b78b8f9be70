// The main scene's first switch (from the match set-up, on scene loaded) and
// the view manager's own start-up switch, in every order.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/ui_builder.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/boot/scene_index.h"
#include "foundation/match/game_manager.h"
#include "foundation/match/view_switch_hook.h"
#include "game/scenes/loading_screen_builder.h"
#include "navigation/views/view_manager.h"
#include "tests/navigation/views/view_recorder.h"
#include "tests/support/headless_engine.h"

namespace {

using fighter::ViewIndex;
using fighter::ViewManager;
using navigationtest::CountCalls;

class ViewStartUp : public testsupport::HeadlessEngineTest {
 protected:
  ViewStartUp() {
    auto gui = engine::GameObject::Create("GlobalGUI");
    engine::GameObject::DontDestroyOnLoad(gui.get());
    auto globalGui = gui->AddComponent<fighter::GlobalGUI>();
    loading = fighter::BuildLoadingScreen<fighter::LoadMainMenu>(gui->transform(), "LoadMainMenu", "LOADING", 1000);
    globalGui->loadMainMenu = loading;
  }

  // The views write into `log` as the engine ends them.
  ~ViewStartUp() override { engine().Shutdown(); }

  /// The main scene: a pool and a manager whose own first view is EmptyView.
  void BuildScene() {
    auto pool = engine::SpawnPool::Create(ViewManager::kPoolName);
    navigationtest::AddRecordingView(*pool, "EmptyView", &log);
    navigationtest::AddRecordingView(*pool, "MenuView", &log);
    auto object = engine::ui::CreateCanvas("ViewManager", 0);
    object->AddComponent<ViewManager>()->currentViewIndex = ViewIndex::EmptyView;
  }

  /// The scene flow's first switch: MenuView, then the loading screen comes down.
  void SceneFlowSwitch() {
    fighter::ViewSwitchHook::SwitchView(ViewIndex::MenuView, [this] {
      if (auto* screen = loading.get()) screen->HideBackground();
    });
  }

  [[nodiscard]] bool Settled() const {
    return loading && !loading->gameObject().activeSelf() && CountCalls(log, "MenuView", "WalkedIn") == 1;
  }

  engine::Ref<fighter::LoadMainMenu> loading;
  std::vector<navigationtest::ViewEvent> log;
};

TEST_F(ViewStartUp, SceneLoadedSwitchBeforeStartUpWinsAndTheLoadingScreenHides) {
  // The real road: the loading screen loads the main scene, the match set-up switches on scene
  // loaded, before anything has asked for the view manager. A default view this scene lacks (the
  // mode choice after a fight) brings the menu in its place.
  for (ViewIndex asked : {ViewIndex::MenuView, ViewIndex::SelectModeView}) {
    SCOPED_TRACE(fighter::ToString(asked));
    log.clear();
    engine::SceneManager::RegisterScene(fighter::SceneIndex::MainScene, "Main", [this] { BuildScene(); });
    auto match = engine::GameObject::Create("GameManager")->AddComponent<fighter::GameManager>();
    match->defaultViewIndex = asked;
    loading->ShowBackground(fighter::SceneIndex::MainScene);

    ASSERT_TRUE(RunUntil([&] { return Settled(); }, 300));
    EXPECT_EQ(CountCalls(log, "EmptyView", "Setup"), 0);  // the start-up switch stood aside
    EXPECT_TRUE(ViewManager::stackView.empty());
    RunFrames(30);
    EXPECT_EQ(CountCalls(log, "MenuView", "PreWalkOut"), 0);
    EXPECT_EQ(ViewManager::I().currentView->viewID, ViewIndex::MenuView);
    EXPECT_FALSE(LogContains("switch ignored"));
    engine::GameObject::DestroyImmediate(&match->gameObject());
  }
}

TEST_F(ViewStartUp, HasViewFindsTheSceneManagerWithoutMakingOne) {
  EXPECT_FALSE(ViewManager::HasView(ViewIndex::MenuView));
  EXPECT_FALSE(engine::GameObject::Find("[@ViewManager]")) << "asking made a view manager";
  BuildScene();  // nothing has asked for it yet
  EXPECT_TRUE(ViewManager::HasView(ViewIndex::MenuView));
  EXPECT_FALSE(ViewManager::HasView(ViewIndex::SelectModeView));
}

TEST_F(ViewStartUp, SceneFlowSwitchAfterStartUpStillHidesTheLoadingScreen) {
  // Frames after the manager was made at which the scene flow's switch arrives.
  for (int delay : {1, 2, 3, 10}) {
    SCOPED_TRACE("delay " + std::to_string(delay));
    log.clear();
    loading->gameObject().SetActive(true);
    BuildScene();
    RunFrames(delay);
    SceneFlowSwitch();
    ASSERT_TRUE(RunUntil([&] { return Settled(); }, 300));
    EXPECT_EQ(ViewManager::I().currentView->viewID, ViewIndex::MenuView);
    engine::GameObject::DestroyImmediate(engine::GameObject::Find("ViewManager"));
    engine::GameObject::DestroyImmediate(engine::GameObject::Find("[Pool]ViewManager"));
  }
}

TEST_F(ViewStartUp, WithoutAViewManagerTheSwitchIsLoggedAndTheCallbackStillRuns) {
  loading->gameObject().SetActive(true);
  SceneFlowSwitch();
  ASSERT_TRUE(RunUntil([&] { return !loading->gameObject().activeSelf(); }, 100));
  EXPECT_TRUE(LogContains("No view navigation installed"));
}

}  // namespace
