/*
 * Answers device and package queries by passing them on to AdsDevice and the engine; nothing is
 * cached here.
 */
#include "ads/utils/zarvo_utils.h"

#include "ads/utils/ads_device.h"
#include "ads/utils/log_utils.h"
#include "engine/platform/device.h"

bool ZarvoUtils::PackageAppIsPresent(std::string_view package) {
  if (!AdsDevice::IsAndroid()) return false;
  // Asked afresh on every call: apps come and go while the game runs.
  const auto installed = AdsDevice::InstalledPackages();
  for (std::size_t i = 0; i < installed.size(); ++i) {
    // The whole name must match, case included: "com.app" does not find "com.app.lite".
    if (installed[i] == package) {
      LogUtils::LogWarning(std::string(package) + " has installed ");
      return true;
    }
  }
  return false;
}

std::string ZarvoUtils::PackageName() { return AdsDevice::PackageName(); }

std::string ZarvoUtils::Version() {
  // The two branches give different kinds of text, so results from different platforms are not
  // comparable.
  if (AdsDevice::IsAndroid()) return std::to_string(AdsDevice::VersionCode());
  return AdsDevice::VersionText();
}

std::string ZarvoUtils::GetUniqueIdentifier() { return engine::Device::UniqueId(); }

std::string ZarvoUtils::AppName() { return AdsDevice::ProductName(); }
