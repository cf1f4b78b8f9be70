#include "menus/startup/shop_manager.h"

#include <exception>

#include "ads/facebook/zarvo_facebook.h"
#include "ads/game/ads_network_start.h"
#include "ads/prefs/store_pref.h"
#include "ads/utils/log_utils.h"
#include "analytics/analytics_settings.h"
#include "analytics/google_analytics.h"
#include "clients/push/push_client.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/app_settings.h"
#include "engine/render/screen_sleep.h"

namespace fighter {
namespace {

// Per run, so a second manager (the boot scene built again) starts nothing.
struct ServiceStartState {
  explicit ServiceStartState(engine::Engine& /*engine*/) {}
  bool started = false;
};

ServiceStartState& StartState() { return engine::Engine::Current().State<ServiceStartState>(); }

}  // namespace

bool ShopManager::ServicesStarted() { return engine::Engine::HasCurrent() && StartState().started; }

void ShopManager::Start() {
  if (StartState().started) return;
  StartState().started = true;
  StartServices();
}

void ShopManager::StartServices() {
  // The report goes out from our own callback, after its log line.
  AdsStartOptions options;
  options.installReport = false;
  AdsNetworkStart::Start(*this, options, engine::Action<bool>::Bind(this, &ShopManager::OnAdsSDKStarted));
  StorePref::TimeShowAds(kSecondsBetweenInterstitials);
  GoogleAnalytics::InitSDK(AnalyticsSettings::Load().trackingId);
  engine::ScreenSleep::SetTimeout(engine::ScreenSleep::NeverSleep);
  StorePref::TimeShowAds(kSecondsBetweenInterstitials);
  StartPushClient();
  engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void ShopManager::StartPushClient() {
  try {
    push::PushClient::Start(engine::AppSettings::GetString("push", "app_id", ""),
                            engine::Action<const push::Notification&>(&ShopManager::OnNotificationOpened));
  } catch (const std::exception& e) {
    // Notifications are a nicety: the game goes on without them.
    engine::Log::Warning(std::string("[ShopManager] the push client did not start: ") + e.what());
  }
}

void ShopManager::OnNotificationOpened(const push::Notification& /*notification*/) {
  LogUtils::LogError(kNotificationOpenedLine);
}

void ShopManager::OnAdsSDKStarted(bool /*success*/) {
  LogUtils::LogError("========InitSDK Callback done=============");
  // Trimmed, and neither empty nor "disable"; an id stored by an earlier run counts too.
  if (const std::string appId = ZarvoFacebook::AppId(); !appId.empty()) ZarvoFacebook::InitSDK(*this, appId);
}

}  // namespace fighter
