/*
 * Opens the pause view through the HUD's own button and follows its resume, help and exit buttons.
 * The checks watch the global time scale, the current view and the two BattleLink hooks, which the
 * fixture fills with counters before building the battle.
 */
#include <gtest/gtest.h>

#include "battle/link/battle_link.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/ui/ui_query.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/match/game_manager.h"
#include "game/scenes/loading_screen_builder.h"
#include "navigation/views/view_manager.h"
#include "tests/support/battle_scene_fixture.h"

namespace fighter {
namespace {

using engine::UiQuery;

class PauseViewTest : public testsupport::BattleSceneTest {
 protected:
  void SetUp() override {
    engine().State<BattleLink>().onPause = [this] { ++pauses; };
    engine().State<BattleLink>().onResume = [this] { ++resumes; };
    BuildBattle();
    RunFrames(3);
    hud().menuBtn->SetActive(true);
  }
  [[nodiscard]] ViewIndex CurrentView() const { return ViewManager::I().currentViewIndex; }
  // The view takes some frames to open, so this waits for both the view index and a visible resume
  // button before a test clicks anything. It returns false if the tap fails or 30 frames are not
  // enough.
  bool Pause() {
    if (!UiQuery::Tap("MenuButton")) return false;
    return RunUntil([this] { return CurrentView() == ViewIndex::PauseView && UiQuery::IsVisible("ResumeButton"); }, 30);
  }
  int pauses = 0;
  int resumes = 0;
};

TEST_F(PauseViewTest, PauseStopsGameTimeAndResumeStartsItAgain) {
  hud().StartCoroutine(hud().ReadyFX());  // ends at 1.7 s of game time
  RunFor(0.5);
  ASSERT_TRUE(Pause());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(pauses, 1);
  // Four seconds' worth of frames, well past the banner's 1.7 s, so it would be gone if its waits
  // ignored the time scale.
  RunFrames(120);
  EXPECT_TRUE(hud().readyImg->activeSelf()) << "the banner's waits stand still";

  ASSERT_TRUE(UiQuery::ClickButton("ResumeButton"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(resumes, 1);
  EXPECT_TRUE(RunUntil([this] { return CurrentView() == ViewIndex::EmptyView; }, 30));
  // With the 0.5 s before the pause this makes at least 1.8 s of game time, just past the banner's
  // end.
  RunFor(1.3);
  EXPECT_FALSE(hud().readyImg->activeSelf());
}

TEST_F(PauseViewTest, HelpKeepsTheGamePaused) {
  ASSERT_TRUE(Pause());
  EXPECT_TRUE(UiQuery::ClickButton("HelpButton"));
  RunFrames(10);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(resumes, 0);
}

TEST_F(PauseViewTest, ExitRestoresTimeClearsTheMatchAndShowsTheMainMenuLoadingScreen) {
  // The loading screen has to be built and assigned to GlobalGUI before the exit button is
  // pressed, since leaving the match brings it up.
  auto gui = engine::GameObject::Create("GlobalGUI");
  auto loading = BuildLoadingScreen<LoadMainMenu>(gui->transform(), "LoadMainMenu", "LOADING", 1000);
  gui->AddComponent<GlobalGUI>()->loadMainMenu = loading;
  // Starts on a different view, so the change to SelectModeView can be seen.
  GameManager::I().defaultViewIndex = ViewIndex::PrepareFightView;
  ASSERT_TRUE(Pause());

  ASSERT_TRUE(UiQuery::ClickButton("ExitButton"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(GameManager::I().defaultViewIndex, ViewIndex::SelectModeView) << "the main scene opens on the mode choice";
  EXPECT_FALSE(loading->gameObject().activeSelf()) << "shown only once the views are back on the empty view";
  EXPECT_TRUE(RunUntil([&] { return loading->gameObject().activeSelf(); }, 30));
  EXPECT_EQ(CurrentView(), ViewIndex::EmptyView);
  EXPECT_EQ(resumes, 0) << "leaving does not resume the fighters";
}

}  // namespace
}  // namespace fighter
