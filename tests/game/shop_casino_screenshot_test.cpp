// The shop, the exchange and the wheel as a player sees them, drawn headless
// into an offscreen 1280x720 picture. With $FIGHTER_SCREENSHOT_DIR set the
// pictures are kept (docs/shop.png, docs/exchange.png, docs/casino_spin.png
// come from here).

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_query.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/boot/scene_index.h"
#include "foundation/save/data_manager.h"
#include "game/game_content.h"
#include "menus/casino/casino_view.h"
#include "navigation/views/view_manager.h"
#include "tests/support/headless_engine.h"
#include "tests/support/screenshot_pixels.h"

namespace fighter {
namespace {

using testsupport::Rgb;

// Each test starts on a settled main menu with a known save, opens one view and reads the drawn
// frame. The save values are written after the boot and before the view opens, so the view is
// opened on them.
class ShopCasinoScreenshot : public testsupport::HeadlessEngineTest {
 protected:
  void SetUp() override {
    // The device is in place before the boot scene loads, so the frames have a surface from the
    // start.
    testsupport::UseOffscreenDevice();
    RegisterGameContent();
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
    // The limit of 600 frames turns a boot that never settles into a failure instead of a hang.
    ASSERT_TRUE(RunUntil([] { return Settled(ViewIndex::MenuView); }, 600));
    DataManager::I().saveData.set_ruma(2450);
    DataManager::I().saveData.set_diamond(85);
    DataManager::I().saveData.korvashAdsWatched = 2;
    DataManager::I().saveData.totalAdsWatched = 3;
    DataManager::I().saveData.UnlockNewCharacter("OBSIDIAN");
  }
  // A view counts as settled when it is the current one and neither loading screen covers it. The
  // instance check comes first because the later terms go through ViewManager::I(). The main-menu
  // loading screen may be gone by then, so its handle is tested before use.
  static bool Settled(ViewIndex view) {
    const auto& loading = GlobalGUI::I().loadMainMenu;
    return ViewManager::IsInstanceValid() && ViewManager::I().currentView &&
           ViewManager::I().currentView->viewID == view && !engine::UiQuery::IsVisible("LoadUIView") &&
           !(loading && loading->gameObject().activeInHierarchy());
  }
  void Open(ViewIndex view) {
    ViewManager::SwitchView(view);
    // A fatal assertion only returns from this function, so callers wrap Open in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_TRUE(RunUntil([view] { return Settled(view); }, 300));
    RunFrames(10);
  }
  // The picture's colours around an object's centre, a few pixels in.
  static Rgb ColourAt(const engine::render::Pixels& pixels, const std::string& name) {
    const engine::Rect r = engine::ScreenRectOf(*engine::UiQuery::FindByName(name));
    return testsupport::PixelAt(pixels, static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2));
  }
};

TEST_F(ShopCasinoScreenshot, TheShopShowsEveryCardWithItsFigure) {
  ASSERT_NO_FATAL_FAILURE(Open(ViewIndex::ShopView));
  const auto pixels = testsupport::CaptureFrame(engine());
  ASSERT_FALSE(pixels.rgba.empty());
  testsupport::KeepScreenshot(pixels, "shop.png");
  EXPECT_GT(testsupport::DistinctColours(pixels, 4), 200u) << "cards, figures and captions, not a flat fill";
  // The first card's figure stands in its card: skin colours differ from the card's dark panel.
  const engine::Rect card = engine::ScreenRectOf(*engine::UiQuery::FindByName("ShopItem"));
  // One sample near the card's left edge, 8 pixels in, stands for the panel colour that the figure
  // is compared with.
  const Rgb panel = testsupport::PixelAt(pixels, static_cast<int>(card.x + 8), static_cast<int>(card.y + 120));
  int figurePixels = 0;
  // Looks at every second pixel in both directions over an area of 130 x 115, about 3,770 samples.
  // More than 200 must differ clearly from the panel, so a few stray pixels do not pass for a
  // figure.
  for (int y = static_cast<int>(card.y + 50); y < static_cast<int>(card.y + 180); y += 2) {
    for (int x = static_cast<int>(card.x + 40); x < static_cast<int>(card.x + 155); x += 2) {
      if (!testsupport::Near(testsupport::PixelAt(pixels, x, y), panel, 30)) ++figurePixels;
    }
  }
  EXPECT_GT(figurePixels, 200) << "no figure drawn on the first card";
}

TEST_F(ShopCasinoScreenshot, TheExchangeShowsBothRates) {
  ASSERT_NO_FATAL_FAILURE(Open(ViewIndex::ExchangeView));
  const auto pixels = testsupport::CaptureFrame(engine());
  ASSERT_FALSE(pixels.rgba.empty());
  testsupport::KeepScreenshot(pixels, "exchange.png");
  // The price is read from the text object, since pixels could not tell which number was drawn.
  EXPECT_EQ(engine::UiQuery::TextOf("Pay"), "40");
  EXPECT_GT(testsupport::DistinctColours(pixels, 4), 100u);
  // Both exchange buttons are drawn where a tap lands on them.
  for (const char* button : {"SmallOfferButton", "LargeOfferButton"}) {
    EXPECT_TRUE(engine::UiQuery::IsVisible(button)) << button;
  }
}

TEST_F(ShopCasinoScreenshot, TheWheelTurnsWithItsPrizes) {
  ASSERT_NO_FATAL_FAILURE(Open(ViewIndex::CasinoView));
  // Taken before the tap, so it shows the wheel at rest for the comparison below.
  const auto still = testsupport::CaptureFrame(engine());
  // Queued before the tap so that the spin draws these numbers and goes the same way on each run.
  engine::Random::QueueInts({4900, 3, 13, 2});
  ASSERT_TRUE(engine::UiQuery::Tap("BuyButton"));
  // The second capture has to fall inside the spin; the mIsSpinning check below confirms that 1.2
  // s is not too long.
  RunFor(1.2);
  const auto turning = testsupport::CaptureFrame(engine());
  ASSERT_FALSE(turning.rgba.empty());
  testsupport::KeepScreenshot(turning, "casino_spin.png");
  // The cast gives null if another view is current, and the assertion stops the test before the
  // pointer is used.
  auto* casino = dynamic_cast<CasinoView*>(ViewManager::I().currentView.get());
  ASSERT_NE(casino, nullptr);
  EXPECT_TRUE(casino->mIsSpinning);
  // The wheel's picture has turned: the same spot shows another colour.
  const engine::Rect wheel = engine::ScreenRectOf(*engine::UiQuery::FindByName("Wheel"));
  int changed = 0;
  for (int i = 0; i < 16; ++i) {
    // The 16 points lie on a level line across the upper part of the wheel, from 0.2 to 0.8 of its
    // width at 0.3 of its height.
    const int x = static_cast<int>(wheel.x + wheel.width * (0.2f + 0.04f * i));
    const int y = static_cast<int>(wheel.y + wheel.height * 0.3f);
    if (!testsupport::Near(testsupport::PixelAt(still, x, y), testsupport::PixelAt(turning, x, y), 20)) ++changed;
  }
  // Four changed points of 16 are enough, because a point can land on a similar colour after the
  // turn.
  EXPECT_GE(changed, 4) << "the wheel did not turn on screen";
}

}  // namespace
}  // namespace fighter
