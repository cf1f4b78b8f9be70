#pragma once
// House ads: the SDK's own advertiser, full-screen pictures promoting the
// maker's other apps, from the stored list "ADS_LIST" that the remote
// configuration writes. Interstitials only; the mediation manager gives them
// their turn. The list is read once, when the manager sets up:
//
//   ADS_LIST = entry ; entry ; ...        entry = url , icon [, title [, ignored...]]
//   url: a store package id ("com.zarvo.kungfu") or an http(s) link; icon: the picture's link.
//
// Blanks around the value and around each used field are trimmed. An entry with
// fewer than two fields, a link that is not http(s), a malformed package id, or
// (on Android) a package already installed, is skipped. Each item's picture is
// downloaded at once on the host component; an item shows only once its picture
// has arrived, so one whose download fails is never shown. At most kMaxItems
// (10) entries are kept; the pictures' own limits are in icon_download.h.

#include <memory>
#include <vector>

#include "ads/house/house_ad_item.h"
#include "ads/house/house_ad_view.h"
#include "ads/settings/i_ads_manager.h"

namespace engine {
class Component;
}

class ZarvoAds : public IAdsManager {
 public:
  static constexpr std::size_t kMaxItems = 10;

  /// Reads "ADS_LIST" and starts every picture download on `host` (they end with it).
  explicit ZarvoAds(engine::Component& host);

  /// The items in list order; pictures fill in as they arrive.
  [[nodiscard]] const std::vector<std::shared_ptr<HouseAdItem>>& adItems() const { return adItems_; }
  /// Round-robin position of the next ad to show.
  [[nodiscard]] int nextIndex() const { return nextIndex_; }

  bool BannerLoaded() override { return false; }
  /// True when some item has its picture.
  bool InterLoaded() override;
  bool RewardLoaded() override { return false; }
  bool ShowBanner() override { return false; }
  void HideBanner() override {}
  /// Shows the next item with a picture; false (and callback(false)) when none has one.
  bool ShowInter(AdsEventHandler callback) override;
  /// Refuses: callback(false), rewardCallback(false, "", 0).
  bool ShowReward(AdsEventHandler callback, RewardEventHandler rewardCallback) override;
  AdvertiserType IsAdsType() override { return AdvertiserType::Unknow; }
  int Weight() override { return 0; }
  /// The manager stopped waiting for the shown ad: it leaves the screen without calling back.
  void AbandonShow() override;

 private:
  std::weak_ptr<HouseAdView> shown_;
  std::vector<std::shared_ptr<HouseAdItem>> adItems_;
  int nextIndex_ = 0;
};
