#pragma once
// One house ad on screen: the picture "AdsSprite" stretched over the top
// canvas (sorting order 32767) and the invisible close area "Exit" over its
// top-right corner (the last 15 % of width and height). A tap on "Exit" only
// closes; a tap anywhere else on the picture closes and opens the ad's link.
// Either way the show callback gets true, once.

#include <memory>

#include "ads/house/house_ad_item.h"
#include "ads/settings/ads_callbacks.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

class HouseAdView : public std::enable_shared_from_this<HouseAdView> {
 public:
  /// Builds the ad's objects on the top canvas (made when there is none) and wires the taps.
  static std::shared_ptr<HouseAdView> Show(const HouseAdItem& item, AdsEventHandler callback);

  /// The last active canvas of sorting order 32767, or a new "CanvasAds"; `created` tells which.
  static engine::Ref<engine::GameObject> FindOrCreateAdsCanvas(bool& created);

  void OnCloseClicked();
  void OnAdClicked();
  /// Takes the ad off the screen without calling back (the manager stopped waiting for it).
  void Dismiss();

  engine::Ref<engine::GameObject> button;  ///< the close area "Exit"
  engine::Ref<engine::GameObject> NewObj;  ///< the picture "AdsSprite"
  engine::Ref<engine::GameObject> rootCanvas;
  HouseAdItem data;

 private:
  /// Removes the objects; true the first time only, so a callback runs once.
  bool Close();
  bool createdCanvas_ = false;
  bool closed_ = false;
  AdsEventHandler callback_;
};

/// What a tap on a house ad opens for `url`: an http(s) link as it is; a store package id as the
/// store's details page for it ("ads_sdk.store_details_url" + id). Empty when neither is well formed.
[[nodiscard]] std::string HouseAdLink(const std::string& url);
/// A store package id: two or more dot-separated names of letters, digits and '_', each
/// starting with a letter ("com.zarvo.fighter").
[[nodiscard]] bool IsPackageId(std::string_view id);
