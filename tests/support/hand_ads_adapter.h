#pragma once
// A rewarded-video network for tests that ends each shown video exactly as the
// test says: a reward report with either flag, a close with either flag, in
// any order and as many times as asked (a network that reports twice).
// Interstitials close when the test says so. A show with nothing loaded is
// refused as the adapter contract says: close false, then reward (false, "", 0).

#include <string>
#include <utility>

#include "ads/settings/i_ads_manager.h"

namespace testsupport {

class HandAdsAdapter : public IAdsManager {
 public:
  bool interLoaded = true;
  bool rewardLoaded = true;
  /// Shows are refused inside the call even while a video is reported loaded (it expired).
  bool refuseShows = false;
  int showRewardCalls = 0;
  int showInterCalls = 0;

  [[nodiscard]] bool videoOpen() const { return static_cast<bool>(close_) || static_cast<bool>(reward_); }
  [[nodiscard]] bool interOpen() const { return static_cast<bool>(interClose_); }

  /// The shown video's reward report; the held callback stays, so a second call reports twice.
  void Report(bool success) { engine::SafeInvoke(reward_, success, std::string("coin"), 1.0f); }
  /// The shown video closes; the callbacks are dropped after it (the request has ended).
  void Close(bool shown) {
    auto close = std::exchange(close_, nullptr);
    engine::SafeInvoke(close, shown);
  }
  /// Drops the reward callback without calling it (an early close sends no report).
  void ForgetReport() { reward_ = nullptr; }
  /// A watched video: report true, then close true.
  void Watch() {
    Report(true);
    reward_ = nullptr;
    Close(true);
  }
  /// The player closes the video early: no report, close true.
  void CloseEarly() {
    ForgetReport();
    Close(true);
  }
  void CloseInter() {
    auto close = std::exchange(interClose_, nullptr);
    engine::SafeInvoke(close, true);
  }

  bool BannerLoaded() override { return false; }
  bool InterLoaded() override { return interLoaded; }
  bool RewardLoaded() override { return rewardLoaded; }
  bool ShowBanner() override { return false; }
  void HideBanner() override {}
  bool ShowInter(AdsEventHandler callback) override {
    ++showInterCalls;
    if (!interLoaded || interClose_) {
      engine::SafeInvoke(callback, false);
      return false;
    }
    interClose_ = std::move(callback);
    return true;
  }
  bool ShowReward(AdsEventHandler callback, RewardEventHandler rewardCallback) override {
    ++showRewardCalls;
    if (!rewardLoaded || refuseShows || videoOpen()) {
      RefuseReward(callback, rewardCallback);
      return false;
    }
    close_ = std::move(callback);
    reward_ = std::move(rewardCallback);
    return true;
  }
  AdvertiserType IsAdsType() override { return AdvertiserType::Admob; }
  int Weight() override { return 0; }

 private:
  AdsEventHandler close_;
  RewardEventHandler reward_;
  AdsEventHandler interClose_;
};

}  // namespace testsupport
