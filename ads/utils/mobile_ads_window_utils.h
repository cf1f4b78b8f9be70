#pragma once
// Weight operations of the SDK's settings editor (never used by the running game).

#include <vector>

#include "ads/settings/ads_enums.h"
#include "ads/settings/advertiser_settings.h"

class MobileAdsWindowUtils {
 public:
  /// weight x 100 / (sum of the list's weights), truncated, clamped to 1..100.
  /// With weights summing to 0: 100 for a positive weight, else 1.
  [[nodiscard]] static int ConvertWeightToPercent(float weight, const std::vector<AdvertiserSettings>& list);
  /// One element: its weight becomes 1. Order mode: element i gets i + 1. Percent mode: unchanged.
  static std::vector<AdvertiserSettings>& SetListValues(MediationMode mode, std::vector<AdvertiserSettings>& list);
  /// A new list ordered by weight, smallest first; equal weights keep their order.
  [[nodiscard]] static std::vector<AdvertiserSettings> SortList(const std::vector<AdvertiserSettings>& list);
};
