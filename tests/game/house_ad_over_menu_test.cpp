/*
 * Puts a house ad over the real main menu and checks it by reading pixels back. A local server
 * hands out a drawn picture, stored preferences name its address, and the game's own start-up
 * begins the download. The test then compares three captures: the menu alone, the ad over it, and
 * the menu after Exit. The preferences must be stored before the boot scene loads, and the
 * download must end before the ad is shown.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "ads/manager/base_mobile_ads_sdk_manager.h"
#include "ads/prefs/store_pref.h"
#include "ads/utils/log_utils.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/open_url.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/web_request.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_device.h"
#include "engine/ui/ui_query.h"
#include "foundation/boot/scene_index.h"
#include "game/game_content.h"
#include "navigation/views/view.h"
#include "navigation/views/view_manager.h"
#include "tests/support/headless_engine.h"
#include "tests/support/local_http_server.h"

namespace fighter {
namespace {

struct Rgb {
  int r, g, b;
};

Rgb At(const engine::render::Pixels& pixels, int x, int y) {
  // Pixels are stored row by row with four bytes each. The index is widened before multiplying, so
  // it is worked out in size_t and not in int.
  const std::size_t i = (static_cast<std::size_t>(y) * pixels.width + x) * 4;
  return {pixels.rgba[i], pixels.rgba[i + 1], pixels.rgba[i + 2]};
}

// Each channel may differ by up to 15, which leaves room for scaling and blending: a red of 51
// still matches the sky's 36, and 52 does not.
bool Near(Rgb a, Rgb b) { return std::abs(a.r - b.r) < 16 && std::abs(a.g - b.g) < 16 && std::abs(a.b - b.b) < 16; }

constexpr Rgb kAdSky{36, 110, 214};

// A promotional picture drawn from shapes: sky, a ground band and a sun.
std::string PromoPicture() {
  engine::render::Pixels pixels;
  pixels.width = 640;
  pixels.height = 360;
  pixels.rgba.resize(640 * 360 * 4);
  // The areas do not overlap: the sun is centred on 470,120 with a radius of 60, so it ends above
  // row 180, and the ground starts at row 271.
  for (int y = 0; y < 360; ++y) {
    for (int x = 0; x < 640; ++x) {
      Rgb c = kAdSky;
      if (y > 270) c = {40, 170, 70};
      const int dx = x - 470;
      const int dy = y - 120;
      if (dx * dx + dy * dy < 60 * 60) c = {250, 210, 40};
      const std::size_t i = (static_cast<std::size_t>(y) * 640 + x) * 4;
      pixels.rgba[i] = static_cast<std::uint8_t>(c.r);
      pixels.rgba[i + 1] = static_cast<std::uint8_t>(c.g);
      pixels.rgba[i + 2] = static_cast<std::uint8_t>(c.b);
      pixels.rgba[i + 3] = 255;
    }
  }
  // Saving to a file and reading it back gives the encoded PNG bytes. The string is built before
  // the folder is destroyed, so the file is still there while it is read.
  testsupport::TempFolder folder;
  engine::render::SavePng(pixels, folder.path() / "promo.png");
  std::ifstream in(folder.path() / "promo.png", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HouseAdOverMenu : public testsupport::HeadlessEngineTest {
 protected:
  HouseAdOverMenu() {
    EXPECT_TRUE(server.Start());
    testsupport::Reply picture;
    picture.body = PromoPicture();
    picture.contentType = "image/png";
    server.SetReply("/promo.png", picture);
    engine::render::DeviceSettings settings;
    settings.size = {1280, 720};
    // Captures need something to draw on, so an offscreen device of the window's size is installed
    // before any scene loads.
    auto device = engine::render::SdlDevice::OpenOffscreen(settings);
    EXPECT_NE(device, nullptr);
    engine::RenderService::Current().SetDevice(std::move(device));
  }
  ~HouseAdOverMenu() override {
    // These two settings are static and would carry over into the next test.
    BaseMobileAdsSDKManager::loggerEnabled = false;
    LogUtils::SetLoggerGate(nullptr);
  }

  // Frames run until the SDK's picture downloads have ended (bounded so a fault cannot hang).
  void FinishDownloads() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // One frame runs first so that requests begun in it are counted; otherwise the loop could find
    // nothing in flight and end at once.
    RunFrames(1);
    while (engine::WebClient::InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
      engine::WebClient::Poll();
      RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A last poll and two more frames give finished downloads time to reach the code waiting for
    // them.
    engine::WebClient::Poll();
    RunFrames(2);
  }

  testsupport::LocalHttpServer server;
};

TEST_F(HouseAdOverMenu, FillsTheScreenWithItsPictureAndClosesOnExit) {
  // A house-ad list stored by an earlier run; the game's start-up starts the SDK with it.
  engine::PlayerPrefs::SetString(StorePref::ADS_LIST, "com.zarvo.kungfu," + server.Url("/promo.png") + ",Kung Fu");
  engine::PlayerPrefs::SetString(StorePref::DFT_ADS_HIGHLV_CFG, "true");
  RegisterGameContent();
  engine::SceneManager::LoadScene(SceneIndex::BootScene);
  RunFrames(150);
  ASSERT_TRUE(ViewManager::IsInstanceValid() && ViewManager::I().currentView &&
              ViewManager::I().currentView->viewID == ViewIndex::MenuView);
  // This is the reference for the final check, so it is taken before the ad covers the menu.
  const auto menu = engine::RenderService::Current().Capture();
  ASSERT_TRUE(menu.has_value());

  FinishDownloads();
  auto& manager = BaseMobileAdsSDKManager::Instance();
  ASSERT_TRUE(manager.IsInitialized());
  // Only the house ad: no network's interstitial takes its turn.
  manager.AdsManagerList().clear();
  ASSERT_TRUE(manager.InterstitialIsReady());

  // Starting from an empty list means that a request found at the end came from showing or closing
  // this ad.
  engine::UrlOpener::ClearRequests();
  int calls = 0;
  bool closed = false;
  manager.ShowInterstitial(
      [&](bool ok) {
        ++calls;
        closed = ok;
      },
      false);
  RunFrames(1);
  const auto shown = engine::RenderService::Current().Capture();
  ASSERT_TRUE(shown.has_value());
  if (const char* folder = std::getenv("FIGHTER_SHOT_DIR")) {
    engine::render::SavePng(*shown, std::filesystem::path(folder) / "house_ad.png");
  }
  // Stretched over the whole window, the close area included (it is transparent).
  for (auto [x, y] : {std::pair{20, 20}, std::pair{640, 100}, std::pair{1260, 20}, std::pair{20, 500}}) {
    const Rgb c = At(*shown, x, y);
    EXPECT_TRUE(Near(c, kAdSky)) << x << "," << y << ": " << c.r << " " << c.g << " " << c.b;
  }
  // Window row 700 is picture row 350, below the line at 270 where the ground begins.
  EXPECT_TRUE(Near(At(*shown, 20, 700), Rgb{40, 170, 70}));
  // Showing the ad must not report a result yet; the callback is due when the ad closes.
  EXPECT_EQ(calls, 0);

  ASSERT_TRUE(engine::UiQuery::Tap("Exit"));
  RunFrames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(engine::UiQuery::FindByName("AdsSprite"));
  EXPECT_TRUE(engine::UrlOpener::Requests().empty());  // closing opens nothing
  const auto after = engine::RenderService::Current().Capture();
  ASSERT_TRUE(after.has_value());
  // The same point showed the ad's sky a moment ago, so a match with the first capture means the
  // ad no longer covers it.
  const Rgb before = At(*menu, 640, 100);
  const Rgb now = At(*after, 640, 100);
  EXPECT_TRUE(Near(before, now)) << "the menu is back";
}

}  // namespace
}  // namespace fighter
