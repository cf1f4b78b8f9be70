/*
 * Initializes the network, registers a test device if one is set, then loads the three parts on
 * the host object.
 */
#include "ads/adapters/facebook/facebook_ads_manager.h"

#include "ads/adapters/common/banner_position.h"
#include "ads/utils/log_utils.h"

FacebookAdsManager::FacebookAdsManager(engine::GameObject* host, const AdvertiserSettings& settings) {
  // Leaves before anything is set up, so the parts stay unloaded and report nothing ready.
  if (host == nullptr) return;
  weight = settings.weight;
  fan::AudienceNetworkAds::Initialize();
  const std::string testDevice = settings.Data(InfoAdsType::TestDeviceId);
  if (!IsBlankId(testDevice)) {
    LogUtils::LogWarning("FacebookAdsManager Added Test Device: " + testDevice);
    fan::AdSettings::AddTestDevice(testDevice);
  }
  banner.CreateAndLoad(host, settings.Data(InfoAdsType::BannerId), CheckedBannerPosition("FacebookBaner"));
  inter.CreateAndLoad(host, settings.Data(InfoAdsType::InterId));
  reward.CreateAndLoad(host, settings.Data(InfoAdsType::RewardId));
}
