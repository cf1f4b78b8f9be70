// The HUD as the player sees it at 1280x720: the pause button stands between
// the two HP bars without covering them, and the beam clash's PUSH! button is
// the round HUD picture with its caption on it, wholly on screen.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "battle/hud/in_game_gui.h"
#include "engine/core/game_object.h"
#include "engine/render/image_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_query.h"
#include "game/scenes/battle_hud_builder.h"
#include "tests/support/battle_scene_fixture.h"
#include "tests/support/screenshot_pixels.h"

namespace fighter {
namespace {

using engine::Rect;
using engine::ScreenRectOf;
using engine::UiQuery;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
         std::to_string(r.height) + ")";
}

class HudLayout : public testsupport::BattleSceneTest {
 protected:
  HudLayout() {
    BuildBattle();
    hud().menuBtn->SetActive(true);
    hud().pushBtn->SetActive(true);
    RunFrames(1);
  }
};

TEST_F(HudLayout, PauseButtonLeavesBothHpBarsUncovered) {
  ASSERT_TRUE(UiQuery::IsVisible("MenuButton"));
  const Rect pause = ScreenRectOf(*hud().menuBtn);
  for (const char* panel : {"P1Hub", "P2Hub"}) {
    auto hub = UiQuery::FindByName(panel);
    ASSERT_TRUE(hub) << panel;
    for (const char* bar : {"HpBack", "Hp", "DelayHp"}) {
      auto part = UiQuery::FindByName(*hub, bar);
      ASSERT_TRUE(part) << panel << "/" << bar;
      const Rect r = ScreenRectOf(*part);
      EXPECT_GT(r.width, 380.0f) << panel << "/" << bar << " stays a long bar";
      EXPECT_FALSE(Overlap(pause, r)) << panel << "/" << bar << " " << Describe(r) << " under the pause button "
                                      << Describe(pause);
    }
  }
  // Both bars end the same distance from the middle, with a gap before the button.
  const Rect left = ScreenRectOf(*UiQuery::FindByName(*UiQuery::FindByName("P1Hub"), "HpBack"));
  const Rect right = ScreenRectOf(*UiQuery::FindByName(*UiQuery::FindByName("P2Hub"), "HpBack"));
  EXPECT_NEAR(640.0f - (left.x + left.width), right.x - 640.0f, 0.5f);
  EXPECT_GE(pause.x - (left.x + left.width), 8.0f);
}

TEST_F(HudLayout, PushButtonIsTheRoundPictureWithItsCaption) {
  ASSERT_TRUE(UiQuery::IsVisible("PushButton"));
  auto image = hud().pushBtn->GetComponent<engine::Image>();
  ASSERT_TRUE(image);
  EXPECT_EQ(image->sprite, std::string(kPushButtonPicture));
  const auto picture = engine::render::ImageStore::Shared().SizeOf(image->sprite);
  ASSERT_TRUE(picture) << "the picture ships";
  EXPECT_EQ(picture->width, picture->height) << "a round button";
  EXPECT_EQ(UiQuery::TextOf("PushButton"), "PUSH!");
  const Rect button = ScreenRectOf(*hud().pushBtn);
  EXPECT_GE(button.x, 0.0f);
  EXPECT_GE(button.y, 0.0f);
  EXPECT_LE(button.x + button.width, 1280.0f);
  EXPECT_LE(button.y + button.height, 720.0f);
  EXPECT_GE(button.width, 160.0f) << "big enough for a thumb";
  auto caption = hud().pushBtn->GetComponentInChildren<engine::Text>(true);
  ASSERT_TRUE(caption);
  EXPECT_GE(caption->fontSize, 40) << "readable from arm's length";
}

// Drawn, the button is round: gold along its rim, the red-orange face inside, the stage showing
// in the corners of its box (a plain square would fill them), the caption light on the face.
class HudPicture : public testsupport::BattleSceneTest {
 protected:
  HudPicture() {
    testsupport::UseOffscreenDevice();
    BuildBattle();
    hud().pushBtn->SetActive(true);
  }
};

TEST_F(HudPicture, PushButtonDrawsAsARoundGoldRimmedButton) {
  RunFrames(1);
  const auto pixels = testsupport::CaptureFrame(engine());
  ASSERT_EQ(pixels.width, 1280);
  testsupport::KeepScreenshot(pixels, "hud_push.png");
  const Rect button = ScreenRectOf(*hud().pushBtn);
  const int x0 = static_cast<int>(button.x), y0 = static_cast<int>(button.y);
  const int size = static_cast<int>(button.width);
  const testsupport::Rgb gold{245, 209, 89}, face{220, 80, 45};
  EXPECT_GT(testsupport::CountNear(pixels, x0 + size / 4, y0 + 2, x0 + 3 * size / 4, y0 + 20, gold, 40), 200)
      << "the rim's top is gold";
  EXPECT_GT(testsupport::CountNear(pixels, x0 + 30, y0 + size / 2, x0 + size - 30, y0 + size - 30, face, 50), 2000)
      << "the face";
  for (const auto& [cx, cy] : {std::pair{x0 + 3, y0 + 3}, std::pair{x0 + size - 4, y0 + 3},
                               std::pair{x0 + 3, y0 + size - 4}, std::pair{x0 + size - 4, y0 + size - 4}}) {
    EXPECT_FALSE(testsupport::Near(testsupport::PixelAt(pixels, cx, cy), face, 50)) << "corner " << cx << ", " << cy;
  }
  EXPECT_GT(testsupport::CountNear(pixels, x0 + 40, y0 + size / 2 - 30, x0 + size - 40, y0 + size / 2 + 30,
                                   {255, 247, 224}, 30),
            150)
      << "the PUSH! caption";
}

}  // namespace
}  // namespace fighter
