#pragma once
// A network adapter for tests: its loads are whatever the test sets, and its
// shows end when the test says so (CloseInter, FinishReward), as a network's
// overlay would on a later frame. It keeps the adapter contract: a show with
// nothing loaded answers false at once; an accepted show owns the callbacks
// and answers each exactly once.

#include <string>
#include <utility>

#include "ads/settings/i_ads_manager.h"

namespace testsupport {

class ScriptedAdsAdapter : public IAdsManager {
 public:
  explicit ScriptedAdsAdapter(AdvertiserType type = AdvertiserType::Admob, int weight = 0)
      : type_(type), weight_(weight) {}

  // ---- script
  bool bannerLoaded = false;
  bool interLoaded = false;
  bool rewardLoaded = false;
  /// After a show closes, the next ad of that kind is loaded again at once.
  bool reloadAfterShow = true;

  // ---- what the manager did
  int showBannerCalls = 0;
  int hideBannerCalls = 0;
  int showInterCalls = 0;
  int showRewardCalls = 0;
  int abandonCalls = 0;
  bool bannerVisible = false;

  [[nodiscard]] bool interShowing() const { return static_cast<bool>(interCallback_) || interOpen_; }
  [[nodiscard]] bool rewardShowing() const { return rewardOpen_; }

  /// The shown interstitial closes: its callback gets true once.
  void CloseInter() {
    if (!interOpen_) return;
    interOpen_ = false;
    auto callback = std::exchange(interCallback_, nullptr);
    interLoaded = reloadAfterShow;
    engine::SafeInvoke(callback, true);
  }
  /// The shown video grants its reward, then closes.
  void FinishReward(const std::string& type = "coin", float amount = 1.0f) {
    if (!rewardOpen_) return;
    rewardOpen_ = false;
    auto reward = std::exchange(rewardCallback_, nullptr);
    auto callback = std::exchange(videoCallback_, nullptr);
    rewardLoaded = reloadAfterShow;
    engine::SafeInvoke(reward, true, type, amount);
    engine::SafeInvoke(callback, true);
  }

  /// The player closes the shown video before its end: the close arrives, no reward report.
  void CloseRewardEarly() {
    if (!rewardOpen_) return;
    rewardOpen_ = false;
    rewardCallback_ = nullptr;
    auto callback = std::exchange(videoCallback_, nullptr);
    rewardLoaded = reloadAfterShow;
    engine::SafeInvoke(callback, true);
  }

  /// Copies of what the adapter holds for the open show, to report as a faulty network would
  /// (twice, late, out of order).
  [[nodiscard]] AdsEventHandler heldClose() const { return interOpen_ ? interCallback_ : videoCallback_; }
  [[nodiscard]] RewardEventHandler heldReward() const { return rewardCallback_; }

  // ---- IAdsManager
  bool BannerLoaded() override { return bannerLoaded; }
  bool InterLoaded() override { return interLoaded; }
  bool RewardLoaded() override { return rewardLoaded; }
  bool ShowBanner() override {
    ++showBannerCalls;
    bannerVisible = bannerLoaded;
    return bannerLoaded;
  }
  void HideBanner() override {
    ++hideBannerCalls;
    bannerVisible = false;
  }
  bool ShowInter(AdsEventHandler callback) override {
    ++showInterCalls;
    if (!interLoaded || interOpen_) {
      engine::SafeInvoke(callback, false);
      return false;
    }
    interLoaded = false;
    interOpen_ = true;
    interCallback_ = std::move(callback);
    return true;
  }
  bool ShowReward(AdsEventHandler callback, RewardEventHandler rewardCallback) override {
    ++showRewardCalls;
    if (!rewardLoaded || rewardOpen_) {
      RefuseReward(callback, rewardCallback);
      return false;
    }
    rewardLoaded = false;
    rewardOpen_ = true;
    videoCallback_ = std::move(callback);
    rewardCallback_ = std::move(rewardCallback);
    return true;
  }
  AdvertiserType IsAdsType() override { return type_; }
  int Weight() override { return weight_; }
  /// The manager gave up on the show: the held callbacks go, the kind is loaded again.
  void AbandonShow() override {
    ++abandonCalls;
    if (interOpen_) interLoaded = reloadAfterShow;
    if (rewardOpen_) rewardLoaded = reloadAfterShow;
    interOpen_ = rewardOpen_ = false;
    interCallback_ = videoCallback_ = nullptr;
    rewardCallback_ = nullptr;
  }

 private:
  AdvertiserType type_;
  int weight_;
  bool interOpen_ = false;
  bool rewardOpen_ = false;
  AdsEventHandler interCallback_;
  AdsEventHandler videoCallback_;
  RewardEventHandler rewardCallback_;
};

}  // namespace testsupport
