#pragma once
// The ad settings: which networks the game uses, with which ids, and how the
// mediation manager picks among them. Shipped as the data asset
// "AdsSettingsData" (data/AdsSettingsData.json):
//
//   { "mediationMode": "OrderMediation" | "PercentMediation", "isTestAdsMode": false,
//     "advertiserSettings": [ { "advertiser": "Admob", "useSDK": true, "weight": 1,
//        "preprocessorDirective": "USE_ADMOB", "sdkLink": "", "directedForChildren": false,
//        "infoList": [ { "displayName": "Banner ID", "data": "..." }, ... ] }, ... ] }
//
// Members missing from the asset take the defaults below.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ads/settings/ads_enums.h"
#include "ads/settings/advertiser_settings.h"

class AdSettings {
 public:
  std::vector<AdvertiserSettings> advertiserSettings;  ///< after set-up ordered by weight, smallest first
  MediationMode mediationMode = MediationMode::OrderMediation;
  bool isTestAdsMode = false;

  /// Reads an asset; `hadList` tells whether it carried "advertiserSettings".
  /// None, with the reason in `error`, when the asset is not an object or an entry is malformed.
  [[nodiscard]] static std::optional<AdSettings> FromJson(const nlohmann::json& asset, bool* hadList,
                                                          std::string* error);
};
