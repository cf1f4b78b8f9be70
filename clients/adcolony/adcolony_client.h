#pragma once
// Stand-in for AdColony's client library: one static entry point addressed by
// zone, with static events. The application configures it once with its app
// id and zones; interstitial requests are then made per zone and filled ads
// (objects that may expire) are reported through OnRequestInterstitial.
// A shown ad is spent at once (it reads as expired from then on), reports
// OnOpened when it is on screen and OnClosed when it goes; an ad that cannot
// play closes without having opened (AdColony has no show-failed report).
// Rewarded zones ("reward_zones" in the settings) grant their reward through
// OnRewardGranted before the ad's OnClosed. A request before the
// configuration has completed, or for a zone not configured, fails.
//
// Settings "clients.adcolony": the common keys (clients/common/network_script.h),
// "reward_zones" (list of zone ids), "reward_name" ("coins"), "reward_amount" (10),
// "expire_seconds" (0: never by age).

#include <memory>
#include <string>
#include <vector>

#include "clients/common/banner_strip.h"
#include "engine/core/event.h"

namespace adcolony {

inline constexpr const char* kNetwork = "adcolony";

struct Zone {
  std::string Identifier;
};

struct AppOptions {};
struct AdOptions {
  bool ShowPrePopup = false;
  bool ShowPostPopup = false;
};

enum class AdSize { Banner };
enum class AdPosition { Top, Bottom };

class InterstitialAd {
 public:
  InterstitialAd(std::string zoneId, double filledAt) : ZoneId(std::move(zoneId)), filledAt_(filledAt) {}
  const std::string ZoneId;
  /// Spent by a show (from its start), or too old to play.
  [[nodiscard]] bool Expired() const;

 private:
  friend class Ads;
  double filledAt_;
  bool spent_ = false;
};

class AdColonyAdView {
 public:
  explicit AdColonyAdView(std::string zoneId) : ZoneId(std::move(zoneId)) {}
  ~AdColonyAdView();
  const std::string ZoneId;
  void ShowAdView();
  void HideAdView();
  void DestroyAdView();
  [[nodiscard]] bool visible() const { return strip_ && strip_->visible(); }
  [[nodiscard]] bool top() const { return strip_ && strip_->top(); }

 private:
  friend class Ads;
  engine::Ref<clients::BannerStrip> strip_;
};

class Ads {
 public:
  /// Configures the network; OnConfigurationCompleted follows with the zones (empty without an app id).
  static void Configure(const std::string& appId, const AppOptions* options, const std::vector<std::string>& zoneIds);
  static void RequestInterstitialAd(const std::string& zoneId, const AdOptions* options);
  static void RequestAdView(const std::string& zoneId, AdSize size, AdPosition position, const AdOptions* options);
  /// Plays a filled ad full screen.
  static void ShowAd(const std::shared_ptr<InterstitialAd>& ad);

  static inline engine::Event<std::vector<Zone>> OnConfigurationCompleted;
  static inline engine::Event<std::shared_ptr<InterstitialAd>> OnRequestInterstitial;
  static inline engine::Event<std::string> OnRequestInterstitialFailedWithZone;
  static inline engine::Event<std::shared_ptr<InterstitialAd>> OnOpened;
  static inline engine::Event<std::shared_ptr<InterstitialAd>> OnClosed;
  static inline engine::Event<std::string, bool, std::string, int> OnRewardGranted;
  static inline engine::Event<std::shared_ptr<AdColonyAdView>> OnAdViewLoaded;
  static inline engine::Event<std::shared_ptr<AdColonyAdView>> OnAdViewClosed;
  static inline engine::Event<std::shared_ptr<AdColonyAdView>> OnAdViewFailedToLoad;
};

}  // namespace adcolony
