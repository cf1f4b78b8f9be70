#include <array>
#include <string_view>

#include "ads/config/ads_remote_config.h"
#include "ads/prefs/store_pref.h"
#include "ads/settings/ads_enum_names.h"

namespace {

// Text keys the ads SDK reads. Integer preferences (the remove-ads flag, the plugin key), the
// start counter and the paid-out offer-wall transaction are the device's own, never the server's.
constexpr std::array<std::string_view, 18> kGlobalKeys = {
    StorePref::TIME_ADS,           StorePref::LEVEL_ADS,       StorePref::CURRENT_LEVEL,   StorePref::DFT_ADS_CFG,
    StorePref::DFT_ADS_HIGHLV_CFG, StorePref::MAX_RETRY_ADS,   StorePref::BANNER_POSITION, StorePref::EVA_INTER,
    StorePref::EVA_REWARD,         StorePref::UNLOCK_ALL,      StorePref::ANALYTICS_ADS,   StorePref::TEST_ADS,
    StorePref::MEDIATION_MODE,     StorePref::DEBUG,           StorePref::PACKAGE_UPDATE,  StorePref::ADS_LIST,
    StorePref::FB_APP_ID,          StorePref::IS_SMART_BANNER,
};

constexpr std::array<std::string_view, 4> kPlatformNames = {"Android", "IOS", "Win", "Unknow"};

constexpr std::array<std::string_view, 10> kNetworkValueNames = {
    "UseSDK",   "Weight",  "DirectedChild", "BannerId", "InterId",
    "RewardId", "SdkData", "AppSign",       "AppId",    "TEST_DEVICE_ID",
};

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& names, std::string_view text) {
  for (std::string_view name : names) {
    if (name == text) return true;
  }
  return false;
}

// "<platform>_<network>_<value>", e.g. Android_Admob_BannerId.
bool IsNetworkKey(std::string_view key) {
  const std::size_t first = key.find('_');
  if (first == std::string_view::npos || !OneOf(kPlatformNames, key.substr(0, first))) return false;
  const std::string_view rest = key.substr(first + 1);
  const std::size_t second = rest.find('_');
  if (second == std::string_view::npos || !AdvertiserTypeFromName(rest.substr(0, second))) return false;
  return OneOf(kNetworkValueNames, rest.substr(second + 1));
}

}  // namespace

bool AdsRemoteConfig::IsAcceptedKey(std::string_view key) { return OneOf(kGlobalKeys, key) || IsNetworkKey(key); }
