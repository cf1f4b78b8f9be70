#include "ads/game/ads_network_start.h"

#include "ads/config/ads_remote_config.h"
#include "ads/facebook/zarvo_facebook.h"
#include "ads/manager/base_mobile_ads_sdk_manager.h"
#include "engine/core/component.h"
#include "engine/platform/app_settings.h"

#include <utility>

void AdsNetworkStart::Start(engine::Component& host, bool logger, AdsEventHandler done) {
  AdsRemoteConfig::Install();
  BaseMobileAdsSDKManager::SetTimeOut(engine::AppSettings::GetInt("ads_sdk", "config_timeout_seconds", 10));
  BaseMobileAdsSDKManager::InitSDK(
      AdsRemoteConfig::ConfigUrl(),
      [reporter = host.self(), done = std::move(done)](bool success) {
        // The id may have just arrived with the configuration.
        if (const std::string appId = ZarvoFacebook::AppId(); !appId.empty()) {
          if (engine::Component* component = reporter.get()) ZarvoFacebook::InitSDK(*component, appId);
        }
        engine::SafeInvoke(done, success);
      },
      logger);
}
