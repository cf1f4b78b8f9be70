/*
 * Drives the loading cover through its fades frame by frame and checks when callbacks run and when
 * the cover is active, including fades cut short by the opposite call.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/ui/load_ui_view_builder.h"
#include "navigation/views/load_ui_view.h"
#include "tests/support/headless_engine.h"

namespace {

class LoadUIViewTest : public testsupport::HeadlessEngineTest {
 protected:
  // Declared before `cover`, whose initializer builds the view under this object.
  engine::Ref<engine::GameObject> holder = engine::GameObject::Create("GlobalGUI");
  engine::Ref<fighter::LoadUIView> cover = fighter::BuildLoadUIView(holder->transform());
};

TEST_F(LoadUIViewTest, FadesInThenRunsTheCallbackAndFadesOutThenDeactivates) {
  EXPECT_FALSE(cover->gameObject().activeSelf());
  int shown = 0, hidden = 0;
  cover->StartoadView([&] { ++shown; });
  EXPECT_TRUE(cover->gameObject().activeSelf());
  // Nine frames for 0.3 s means 1/30 s each, so after eight the fade stands at about 0.27 s and
  // the callback is not yet due.
  RunFrames(8);  // 0.3 s is 9 frames
  EXPECT_EQ(shown, 0);
  RunFrames(1);
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(cover->canv->alpha, 1.0f);

  cover->EndLoadView([&] {
    ++hidden;
    EXPECT_TRUE(cover->gameObject().activeSelf());  // the callback runs before the cover goes
  });
  RunFrames(9);
  EXPECT_EQ(hidden, 1);
  EXPECT_FLOAT_EQ(cover->canv->alpha, 0.0f);
  EXPECT_FALSE(cover->gameObject().activeSelf());
}

TEST_F(LoadUIViewTest, AFadeCutShortStillRunsItsCallbackAndALateHideNeverHidesANewShow) {
  int shown = 0, hidden = 0;
  cover->StartoadView([&] { ++shown; });
  RunFrames(3);
  cover->EndLoadView([&] { ++hidden; });
  EXPECT_EQ(shown, 1);  // the switch behind the cover is not lost
  RunFrames(3);
  cover->StartoadView([&] { ++shown; });
  EXPECT_EQ(hidden, 1);
  // Well past the nine frames of a fade. A hide still pending from the cut-short EndLoadView would
  // have switched the cover off by now.
  RunFrames(20);
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(cover->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(cover->canv->alpha, 1.0f);
}

}  // namespace
