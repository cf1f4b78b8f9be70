/*
 * Lets only the two known banner positions through to the adapters. A stored 5 matches neither, so
 * it is logged under the adapter's name and BOTTOM is returned.
 */
#include "ads/adapters/common/banner_position.h"

#include <string>

#include "ads/prefs/store_pref.h"
#include "ads/settings/ads_enums.h"
#include "ads/utils/log_utils.h"

int CheckedBannerPosition(std::string_view adapter) {
  const int stored = StorePref::BanerPosition();
  if (stored == static_cast<int>(BannerPosition::TOP) || stored == static_cast<int>(BannerPosition::BOTTOM)) {
    return stored;
  }
  LogUtils::LogWarning(std::string(adapter) + " unknown banner position " + std::to_string(stored) +
                       ", the banner goes to the bottom.");
  return static_cast<int>(BannerPosition::BOTTOM);
}
