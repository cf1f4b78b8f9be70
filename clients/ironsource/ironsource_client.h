#pragma once
// Stand-in for ironSource's client library: one shared agent, started once
// with an app key and its ad units, and static events. The agent keeps a
// rewarded video loaded by itself and reports each change of availability;
// interstitials and the banner are loaded on request. Anything asked before
// init, or after an init without a key, fails with the network's error; a
// show with nothing ready, or while another ad is on screen, fails with its
// kind's show-failed report.
//
// Settings "clients.ironsource": the common keys (clients/common/network_script.h),
// "reward_name" ("Virtual Item"), "reward_amount" (1), "rewarded_retry_seconds" (5: how
// long the agent waits before it tries again to load a rewarded video).

#include <string>
#include <vector>

#include "engine/core/event.h"

class IronSourceError {
 public:
  IronSourceError(int code, std::string description) : code_(code), description_(std::move(description)) {}
  [[nodiscard]] int getCode() const { return code_; }
  [[nodiscard]] const std::string& getDescription() const { return description_; }

 private:
  int code_;
  std::string description_;
};

class IronSourcePlacement {
 public:
  IronSourcePlacement(std::string placement, std::string rewardName, int rewardAmount)
      : placement_(std::move(placement)), rewardName_(std::move(rewardName)), rewardAmount_(rewardAmount) {}
  [[nodiscard]] const std::string& getPlacementName() const { return placement_; }
  [[nodiscard]] const std::string& getRewardName() const { return rewardName_; }
  [[nodiscard]] int getRewardAmount() const { return rewardAmount_; }

 private:
  std::string placement_;
  std::string rewardName_;
  int rewardAmount_;
};

struct IronSourceAdUnits {
  static constexpr const char* REWARDED_VIDEO = "rewardedvideo";
  static constexpr const char* INTERSTITIAL = "interstitial";
  static constexpr const char* BANNER = "banner";
};

enum class IronSourceBannerSize { BANNER, SMART };
/// Position codes the banner takes.
enum class IronSourceBannerPosition : int { TOP = 1, BOTTOM = 2 };

class IronSource {
 public:
  static constexpr const char* kNetwork = "ironsource";
  [[nodiscard]] static IronSource& Agent();

  void init(const std::string& appKey, const std::vector<std::string>& adUnits);
  void loadInterstitial();
  [[nodiscard]] bool isInterstitialReady() const { return interstitialReady_; }
  void showInterstitial();
  [[nodiscard]] bool isRewardedVideoAvailable() const { return rewardedAvailable_; }
  void showRewardedVideo();
  void loadBanner(IronSourceBannerSize size, IronSourceBannerPosition position);
  void displayBanner();
  void hideBanner();
  void destroyBanner();

  [[nodiscard]] bool bannerVisible() const;
  [[nodiscard]] bool bannerTop() const;

 private:
  [[nodiscard]] bool Started(const char* unit) const;
  void LoadRewarded();
  std::string appKey_;
  std::vector<std::string> units_;
  bool interstitialReady_ = false;
  bool rewardedAvailable_ = false;
  bool rewardedLoading_ = false;
  bool showing_ = false;
  bool bannerShown_ = true;  // a loaded banner shows unless hidden first
  int bannerId_ = 0;         // which banner object is current
};

class IronSourceEvents {
 public:
  static inline engine::Event<> onInterstitialAdClosedEvent;
  static inline engine::Event<IronSourceError> onInterstitialAdLoadFailedEvent;
  static inline engine::Event<IronSourceError> onInterstitialAdShowFailedEvent;
  static inline engine::Event<> onInterstitialAdReadyEvent;
  static inline engine::Event<IronSourcePlacement> onRewardedVideoAdRewardedEvent;
  static inline engine::Event<> onRewardedVideoAdClosedEvent;
  static inline engine::Event<IronSourceError> onRewardedVideoAdShowFailedEvent;
  static inline engine::Event<bool> onRewardedVideoAvailabilityChangedEvent;
  static inline engine::Event<> onBannerAdLoadedEvent;
  static inline engine::Event<IronSourceError> onBannerAdLoadFailedEvent;
};
