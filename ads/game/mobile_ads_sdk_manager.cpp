/*
 * Starts the base manager with a completion that first builds the ad adapters and then tells the
 * caller, so a caller's callback can already count on the adapter list. All three InitSDK
 * overloads lead to InitDone, which turns the used settings entries into adapters owned by the
 * manager's list.
 */
#include "ads/game/mobile_ads_sdk_manager.h"

#include <memory>

#include "ads/adapters/adcolony/adcolony_ads_manager.h"
#include "ads/adapters/admob/admob_manager.h"
#include "ads/adapters/facebook/facebook_ads_manager.h"
#include "ads/adapters/ironsource/ironsource_ads_manager.h"
#include "ads/adapters/plexa/plexa_ads_manager.h"
#include "ads/adapters/vungle/vungle_ads_manager.h"
#include "ads/utils/log_utils.h"

namespace {

// Keeps the caller's callback for the length of the start.
AdsEventHandler Wrap(AdsEventHandler callback) {
  return [callback = std::move(callback)](bool success) {
    MobileAdsSDKManager::InitDone();
    engine::SafeInvoke(callback, success);
  };
}

// The one wrapper of the overload without a callback, made on first use.
const AdsEventHandler& SharedWrapper() {
  // It captures nothing, so one instance serves every call, and being a function static it keeps
  // the returned reference valid after the call.
  static const AdsEventHandler wrapper = [](bool) { MobileAdsSDKManager::InitDone(); };
  return wrapper;
}

std::string Banner(int index, const char* network) {
  return "=================== AdsSDK " + std::to_string(index) + " add " + network + " ===================";
}

}  // namespace

void MobileAdsSDKManager::InitSDK(const std::string& url, AdsEventHandler callback, bool logger) {
  BaseMobileAdsSDKManager::InitSDK(url, Wrap(std::move(callback)), logger);
}

void MobileAdsSDKManager::InitSDK(AdsEventHandler callback, bool logger) {
  // With nullopt the base can tell a missing address from an empty one.
  BaseMobileAdsSDKManager::InitSDK(std::nullopt, Wrap(std::move(callback)), logger);
}

void MobileAdsSDKManager::InitSDK(bool logger) {
  BaseMobileAdsSDKManager::InitSDK(std::nullopt, SharedWrapper(), logger);
}

// Appends without clearing the list, so a second call would add every adapter again; it must run
// once per start.
void MobileAdsSDKManager::InitDone() {
  BaseMobileAdsSDKManager& manager = Instance();
  auto& adapters = manager.AdsManagerList();
  const auto& list = manager.AdvertiserSettings();
  for (std::size_t i = 0; i < list.size(); ++i) {
    // The leading :: is needed because the manager's AdvertiserSettings() member hides the type of
    // the same name in this scope.
    const ::AdvertiserSettings& entry = list[i];
    if (!entry.useSDK) continue;
    // The logged number is the place in the settings, not in the adapter list: with entries 0 and
    // 2 used and 1 off, the log says 0 and 2, while the adapters take places 0 and 1 of an empty
    // list.
    const int index = static_cast<int>(i);
    switch (entry.advertiser) {
      case AdvertiserType::Admob:
        LogUtils::LogWarning(Banner(index, "AdmobAds"));
        adapters.push_back(std::make_unique<AdmobManager>(entry));
        break;
      case AdvertiserType::Vungle:
        LogUtils::LogWarning(Banner(index, "VungleAds"));
        adapters.push_back(std::make_unique<VungleAdsManager>(entry));
        break;
      case AdvertiserType::AdColony:
        LogUtils::LogWarning(Banner(index, "AdColonyAds"));
        adapters.push_back(std::make_unique<AdcolonyAdsManager>(entry));
        break;
      case AdvertiserType::Ironsource:
        LogUtils::LogWarning(Banner(index, "IronsourceAds"));
        adapters.push_back(std::make_unique<IronsourceAdsManager>(entry));
        break;
      case AdvertiserType::Plexa:
        LogUtils::LogWarning(Banner(index, "PlexaAds"));
        // Plexa alone is also given the manager's test flag, read when the start ends.
        adapters.push_back(std::make_unique<PlexaAdsManager>(entry, manager.isTestAdsMode()));
        break;
      case AdvertiserType::Facebook:
        LogUtils::LogWarning(Banner(index, "FacebookAds"));
        adapters.push_back(std::make_unique<FacebookAdsManager>(&manager.gameObject(), entry));
        break;
      // This network and the next two have no adapter: a used entry leaves a warning and adds
      // nothing, so the adapter list can be shorter than the count of used entries.
      case AdvertiserType::Chartboost:
        LogUtils::LogWarning("AdsSDK add Chartboost. But ads not implement.");
        break;
      case AdvertiserType::Heyzap:
        LogUtils::LogWarning("AdsSDK add Heyzap. But ads not implement.");
        break;
      case AdvertiserType::AppLovin:
        LogUtils::LogWarning("AdsSDK add AppLovinAds. But ads not implement.");
        break;
      default:
        break;
    }
  }
}
