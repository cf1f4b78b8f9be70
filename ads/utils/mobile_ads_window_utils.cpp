/*
 * Works on advertiser weights: a weight's share in percent, weights renumbered for a mediation
 * mode, and a list sorted by weight.
 */
#include "ads/utils/mobile_ads_window_utils.h"

#include <algorithm>
#include <cmath>

// With weights 1, 2 and 3 the results are 16, 33 and 50: cutting the fraction means they need not
// total 100. The clamp lifts a zero or tiny share to 1.
int MobileAdsWindowUtils::ConvertWeightToPercent(float weight, const std::vector<AdvertiserSettings>& list) {
  float sum = 0.0f;
  for (const auto& entry : list) sum += static_cast<float>(entry.weight);
  if (sum == 0.0f) return weight > 0.0f ? 100 : 1;  // no division by zero
  // Single precision throughout, as the editor computes it: 0.7 of 1 is 70, not 69.
  const float percent = std::trunc(weight * 100.0f / sum);
  return static_cast<int>(std::clamp(percent, 1.0f, 100.0f));
}

// Changes `list` itself and returns the same reference. Order mode overwrites weights by position
// (5, 5, 2 become 1, 2, 3); percent mode keeps them, except that a lone entry gets 1.
std::vector<AdvertiserSettings>& MobileAdsWindowUtils::SetListValues(MediationMode mode,
                                                                     std::vector<AdvertiserSettings>& list) {
  if (list.size() == 1) {
    list.front().weight = 1;
    return list;
  }
  if (mode == MediationMode::OrderMediation) {
    for (std::size_t i = 0; i < list.size(); ++i) list[i].weight = static_cast<int>(i) + 1;
  }
  return list;
}

std::vector<AdvertiserSettings> MobileAdsWindowUtils::SortList(const std::vector<AdvertiserSettings>& list) {
  std::vector<AdvertiserSettings> sorted = list;
  // Stable, so entries of equal weight keep their order in the list.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const AdvertiserSettings& a, const AdvertiserSettings& b) { return a.weight < b.weight; });
  return sorted;
}
