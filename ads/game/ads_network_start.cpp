/*
 * Runs the ads SDK's start sequence: it prepares the configuration fetch, then gives
 * MobileAdsSDKManager a completion that may send the install report before passing the result on
 * to the caller.
 */
#include "ads/game/ads_network_start.h"

#include <utility>

#include "ads/config/ads_remote_config.h"
#include "ads/facebook/zarvo_facebook.h"
#include "ads/game/mobile_ads_sdk_manager.h"
#include "engine/core/component.h"
#include "engine/platform/app_settings.h"

void AdsNetworkStart::Start(engine::Component& host, const AdsStartOptions& options, AdsEventHandler done) {
  AdsRemoteConfig::Install();
  BaseMobileAdsSDKManager::SetTimeOut(engine::AppSettings::GetInt("ads_sdk", "config_timeout_seconds", 10));
  const std::string url = options.configUrl.empty() ? AdsRemoteConfig::ConfigUrl() : options.configUrl;
  // The completion can outlive this call, so it copies the report flag out of options, which may
  // be a temporary, and keeps a handle to the host whose get() is tested before use.
  MobileAdsSDKManager::InitSDK(
      url,
      [reporter = host.self(), report = options.installReport, done = std::move(done)](bool success) {
        if (report) {
          if (const std::string appId = ZarvoFacebook::AppId(); !appId.empty()) {
            if (engine::Component* component = reporter.get()) ZarvoFacebook::InitSDK(*component, appId);
          }
        }
        engine::SafeInvoke(done, success);
      },
      options.logger);
}

void AdsNetworkStart::Start(engine::Component& host, bool logger, AdsEventHandler done) {
  AdsStartOptions options;
  options.logger = logger;
  Start(host, options, std::move(done));
}
