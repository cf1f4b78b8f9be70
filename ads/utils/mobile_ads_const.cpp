/*
 * Maps the platform code to the name the SDK reports.
 */
#include "ads/utils/mobile_ads_const.h"

#include "ads/utils/ads_device.h"

std::string MobileAdsConst::PlatformName() {
  // Read once, so each test below judges the same value. LinuxPlayer and WebGLPlayer match none of
  // them and end as "Unknow".
  const auto platform = static_cast<RuntimePlatform>(AdsDevice::Platform());
  if (platform == RuntimePlatform::Android) return PLATFORM_ANDROID;
  if (AdsDevice::IsApplePlayer(static_cast<int>(platform))) return PLATFORM_IOS;
  if (platform == RuntimePlatform::WindowsPlayer) return PLATFORM_WINDOWN;
  return "Unknow";
}

int MobileAdsConst::Platform() { return AdsDevice::Platform(); }
