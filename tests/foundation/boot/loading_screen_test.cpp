/*
 * Drives the two loading screens frame by frame through fade-in, scene load, progress label and
 * fade-out. Both screens hang under one holder that outlives scene loads, and the scenes are stubs
 * that create a single object. Several tests pin exact frame counts, so a change to the fade
 * length or to where a coroutine yields shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_manager.h"
#include "foundation/boot/load_battle.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/boot/scene_index.h"
#include "game/scenes/loading_screen_builder.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

using testsupport::HeadlessEngineTest;

class LoadingScreens : public HeadlessEngineTest {
 protected:
  LoadingScreens() {
    engine::SceneManager::RegisterScene(SceneIndex::MainScene, "Main", [] { engine::GameObject::Create("menus"); });
    engine::SceneManager::RegisterScene(SceneIndex::Battle, "Battle", [] { engine::GameObject::Create("arena"); });
    holder = engine::GameObject::Create("GlobalGUI");
    // The screens are children of the holder, so keeping it alive keeps them through the load that
    // they start themselves.
    engine::GameObject::DontDestroyOnLoad(holder.get());
    menu = BuildLoadingScreen<LoadMainMenu>(holder->transform(), "LoadMainMenu", "LOADING", 1000);
    battle = BuildLoadingScreen<LoadBattle>(holder->transform(), "LoadBattle", "GET READY", 1000);
  }
  engine::Ref<engine::GameObject> holder;
  engine::Ref<LoadMainMenu> menu;
  engine::Ref<LoadBattle> battle;
};

TEST_F(LoadingScreens, ShowFadesInThenLoadsTheSceneShowingEachPercent) {
  EXPECT_FALSE(menu->gameObject().activeSelf());
  menu->ShowBackground(SceneIndex::MainScene);
  EXPECT_TRUE(menu->gameObject().activeSelf());
  RunFor(0.3);
  EXPECT_FLOAT_EQ(menu->canv->alpha, 1.0f);
  EXPECT_FLOAT_EQ(menu->LoadingImage->color.a, 1.0f);

  std::vector<std::string> labels;
  for (int i = 0; i < 12; ++i) {
    RunFrames(1);
    // Stores a label only when it changes, so the size of the list counts distinct steps and not
    // frames.
    if (labels.empty() || labels.back() != menu->progressTx->text) labels.push_back(menu->progressTx->text);
  }
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.back(), "100%");
  EXPECT_GE(labels.size(), 3u);  // the percentage climbs over several frames
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::MainScene);
  EXPECT_TRUE(menu);                             // the screen survives the scene it loaded
  EXPECT_TRUE(menu->gameObject().activeSelf());  // until someone hides it
}

TEST_F(LoadingScreens, ALoadAlreadyCompleteShowsOneHundredOnceAndEndsNextFrame) {
  menu->gameObject().SetActive(true);
  // An unknown scene reports its load complete at once.
  auto routine = menu->StartCoroutine(menu->LoadScene(42));
  // Checked before any frame has run: StartCoroutine runs the routine up to its first wait at
  // once, and the label is already set by then.
  EXPECT_EQ(menu->progressTx->text, "100%");
  EXPECT_TRUE(routine.IsRunning());
  RunFrames(1);
  EXPECT_TRUE(routine.IsDone());
}

TEST_F(LoadingScreens, HideFadesOutAndDeactivates) {
  menu->ShowBackground(SceneIndex::MainScene);
  // Lets the fade-in and the load finish, so that the fade-out starts from a settled screen.
  RunFor(1.0);
  menu->HideBackground();
  // The fade-out takes nine frames: after eight the screen is still active and partly visible, and
  // the ninth brings alpha to 0 and deactivates it.
  RunFrames(8);
  EXPECT_TRUE(menu->gameObject().activeSelf());
  EXPECT_GT(menu->canv->alpha, 0.0f);
  RunFrames(1);
  EXPECT_FALSE(menu->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(menu->canv->alpha, 0.0f);
}

TEST_F(LoadingScreens, EnterBattleRunsTheCallbackAfterTheFadeAndStaysUpUntilHidden) {
  int calls = 0;
  battle->EnterBattle([&] { ++calls; });
  // The same nine-frame length holds for the fade-in, so the callback must not have run after
  // eight.
  RunFrames(8);
  EXPECT_EQ(calls, 0);
  RunFrames(1);
  EXPECT_EQ(calls, 1);
  RunFor(1.0);
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::Battle);
  EXPECT_EQ(battle->progressTx->text, "100%");
  EXPECT_TRUE(battle->gameObject().activeSelf());
  battle->HideLoadBattle();
  RunFor(0.3);
  EXPECT_FALSE(battle->gameObject().activeSelf());
  // Neither the scene load nor hiding the screen may run the callback a second time.
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace fighter
