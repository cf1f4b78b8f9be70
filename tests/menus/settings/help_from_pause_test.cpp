/*
 * Opens the help from a paused fight and goes back, checking that the pause outlives both view
 * changes. Top names the view on screen, and the waits pair it with a button, so a step goes on
 * once the view has changed and its button is on top.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/ui_query.h"
#include "navigation/views/view.h"
#include "navigation/views/view_manager.h"
#include "tests/support/menu_road.h"

namespace fighter {
namespace {

class HelpFromPause : public testsupport::MenuRoadTest {
 protected:
  [[nodiscard]] static ViewIndex Top() {
    const View* view = ViewManager::I().currentView.get();
    return view ? view->viewID : ViewIndex::None;
  }
};

TEST_F(HelpFromPause, ShowsTheControlsAndGoesBackToThePauseWithTheGameStillPaused) {
  BootToMenu();
  TapPlayAndOpen();
  ASSERT_TRUE(engine::UiQuery::Tap("MenuButton"));
  ASSERT_TRUE(RunUntil([] { return OnTop("HelpButton"); }, 60)) << WhatIsOnTop();
  ASSERT_TRUE(engine::UiQuery::Tap("HelpButton"));
  ASSERT_TRUE(RunUntil([] { return Top() == ViewIndex::HelpView && OnTop("BackButton"); }, 60)) << WhatIsOnTop();
  EXPECT_EQ(engine::UiQuery::TextOf("Title"), "HELP");
  EXPECT_TRUE(engine::UiQuery::IsVisible("Key0"));
  // Still 0 from the pause: leaving the pause view for the help must not start the fight.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  ASSERT_TRUE(engine::UiQuery::Tap("BackButton"));
  ASSERT_TRUE(RunUntil([] { return Top() == ViewIndex::PauseView && OnTop("ResumeButton"); }, 60)) << WhatIsOnTop();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(CoverUp());
}

}  // namespace
}  // namespace fighter
