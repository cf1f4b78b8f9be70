#include <algorithm>
#include <cctype>

#include "ads/config/ads_remote_config.h"
#include "ads/house/house_ad_view.h"
#include "ads/prefs/store_pref.h"
#include "ads/utils/ads_device.h"
#include "ads/utils/ads_text.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/open_url.h"
#include "engine/platform/player_prefs.h"

namespace {

bool IsAppleStoreId(std::string_view id) {
  return !id.empty() && id.size() <= 12 &&
         std::all_of(id.begin(), id.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

std::string AdsRemoteConfig::UpdateOfferLink() {
  const std::string offer = ads_text::Trim(engine::PlayerPrefs::GetString(StorePref::PACKAGE_UPDATE, ""));
  if (offer.empty() || ads_text::ToLower(offer) == "false") return {};
  if (offer.starts_with("http")) return engine::UrlOpener::IsOpenable(offer) ? offer : std::string();
  const int platform = AdsDevice::Platform();
  if (platform == static_cast<int>(RuntimePlatform::Android)) {
    // The store page of the package (the desktop has no store app for the market scheme).
    return IsPackageId(offer) ? HouseAdLink(offer) : std::string();
  }
  if (AdsDevice::IsApplePlayer(platform) && IsAppleStoreId(offer)) {
    return engine::AppSettings::GetString("ads_sdk", "app_store_prefix", "itms-apps://itunes.apple.com/app/id") + offer;
  }
  return {};
}
