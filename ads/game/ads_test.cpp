/*
 * Builds a screen of buttons that drive the ads manager by hand. RegisterScene stores a builder
 * that makes the canvas, the AdsTest component and one button per table entry; Start then launches
 * the SDK with the test settings, and each tap calls one member function. Callback results are
 * only written to the log.
 */
#include "ads/game/ads_test.h"

#include <sstream>

#include "ads/game/ads_network_start.h"
#include "ads/game/mobile_ads_sdk_manager.h"
#include "ads/prefs/store_pref.h"
#include "ads/utils/ads_text.h"
#include "ads/utils/log_utils.h"
#include "analytics/google_analytics.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/app_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_builder.h"

using ads_text::BoolText;

namespace {

// The label is captured by value because the ad closes after the button method has returned.
AdsEventHandler CloseLog(const std::string& label) {
  return [label](bool success) { LogUtils::LogError(label + BoolText(success) + "============="); };
}

// A stream drops trailing zeros, which std::to_string would keep: 1.5f gives "1.5", not
// "1.500000".
std::string FloatText(float value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

}  // namespace

void AdsTest::Start() {
  const std::string url =
      engine::AppSettings::GetString("ads_test", "config_url", "http://mobileads.zarvo.example/test/config");
  AdsStartOptions options;
  // An empty address would make AdsNetworkStart fall back to AdsRemoteConfig::ConfigUrl(), the
  // game's own.
  options.configUrl = url;
  options.installReport = false;  // the service start-up's, not the test scene's
  AdsNetworkStart::Start(*this, options,
                         [](bool) { LogUtils::LogError("========InitSDK Callback done============="); });
  StorePref::TimeShowAds(3);
  GoogleAnalytics::InitSDK(engine::AppSettings::GetString("ads_test", "tracking_id", "UA-00000000-2"));
  // The desktop keeps the screen awake while the window is up (SDL's default).
}

void AdsTest::ShowBanner() { BaseMobileAdsSDKManager::Instance().ShowBanner(false); }
void AdsTest::ShowNextBanner() { BaseMobileAdsSDKManager::Instance().ShowBanner(true); }
void AdsTest::HideBannerButton() { BaseMobileAdsSDKManager::Instance().HideBanner(); }

void AdsTest::ShowInterButton() {
  BaseMobileAdsSDKManager::Instance().ActionInter("show", CloseLog("======== Inter Ads Close callback "));
}

void AdsTest::ShowNextInterButton() {
  BaseMobileAdsSDKManager::Instance().ShowInterstitial(CloseLog("======== Inter Ads Close callback "), true);
}

// The reward callback is null here, so only the close is logged; ShowNextRewardButton logs the
// close and also the reward's type and amount.
void AdsTest::ShowRewardButton() {
  BaseMobileAdsSDKManager::Instance().ActionReward("show", CloseLog("======== Reward Ads Close callback "), nullptr);
}

void AdsTest::ShowNextRewardButton() {
  BaseMobileAdsSDKManager::Instance().ShowRewardedVideo(
      CloseLog("======== Reward Ads Close callback: "),
      [](bool success, const std::string& type, float amount) {
        LogUtils::LogError(std::string("======== Reward Ads success: ") + BoolText(success) + "  |type " + type +
                           "  |amount " + FloatText(amount) + "=============");
      },
      true);
}

void AdsTest::Quit() { engine::Application::Quit(); }

void AdsTest::RegisterScene() {
  engine::SceneManager::RegisterScene(kAdsTestSceneIndex, "AdsTest", [] {
    auto canvas = engine::ui::CreateCanvas("AdsTestCanvas", 10);
    auto test = canvas->AddComponent<AdsTest>();
    // The click handlers keep this raw pointer, so the component must stay on the canvas for as
    // long as the buttons under it can be tapped.
    AdsTest* raw = test.get();
    struct Entry {
      const char* name;
      const char* caption;
      void (AdsTest::*action)();
    };
    // The order here sets each button's place on the grid, and four of the names are matched again
    // below.
    const Entry entries[] = {
        {"ShowBanner", "Show banner", &AdsTest::ShowBanner},
        {"ShowNextBanner", "Next banner", &AdsTest::ShowNextBanner},
        {"HideBanner", "Hide banner", &AdsTest::HideBannerButton},
        {"ShowInter", "Interstitial", &AdsTest::ShowInterButton},
        {"ShowNextInter", "Next interstitial", &AdsTest::ShowNextInterButton},
        {"ShowReward", "Rewarded video", &AdsTest::ShowRewardButton},
        {"ShowNextReward", "Next rewarded video", &AdsTest::ShowNextRewardButton},
        {"Quit", "Quit", &AdsTest::Quit},
    };
    auto title = engine::ui::CreateRect("AdsTestTitle", &canvas->transform(), {0.5f, 0.82f}, {900.0f, 80.0f});
    engine::ui::AddText(*title, "Ads SDK test", 48);
    int row = 0;
    for (const Entry& e : entries) {
      // Even rows go left and odd rows right, and each pair sits 90 lower than the last: row 0
      // lands at (-210, 150), row 3 at (210, 60), row 7 at (210, -120).
      const float x = (row % 2 == 0) ? -210.0f : 210.0f;
      const int line = row / 2;  // two buttons a line
      const float y = 150.0f - 90.0f * static_cast<float>(line);
      auto button =
          engine::ui::CreateButton(e.name, &canvas->transform(), {0.5f, 0.5f}, {380.0f, 70.0f}, {x, y}, e.caption);
      // The member pointer is copied into the handler because the entries array is gone once the
      // builder returns.
      button->onClick.Add([raw, action = e.action] { (raw->*action)(); });
      // The std::string makes this a comparison of text rather than of pointers. Renaming a table
      // entry without its line here leaves that reference unset, with no error.
      if (std::string(e.name) == "ShowInter") raw->interButton = button;
      if (std::string(e.name) == "ShowReward") raw->rewardButton = button;
      if (std::string(e.name) == "HideBanner") raw->bannerHide = button;
      if (std::string(e.name) == "ShowBanner") raw->bannerShow = button;
      ++row;
    }
  });
}
