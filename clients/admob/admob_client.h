#pragma once
// Stand-in for AdMob's client library: banner views and interstitials made
// per request, and the one shared rewarded-video object. Each object raises
// its own events, on a later frame on the main thread. The application id is
// read from the settings ("clients.admob.app_id", as the real library reads
// its manifest); without it, or without an ad unit id, every load fails.
// A full-screen ad that cannot play closes without having opened (no
// OnAdOpening before its OnAdClosed): AdMob has no show-failed report.
//
//   auto banner = std::make_shared<admob::BannerView>(id, admob::AdSize::SmartBanner, admob::kTop);
//   banner->OnAdLoaded += ...;  banner->LoadAd(admob::AdRequest::Builder().Build());
//
// Settings "clients.admob": the common keys (clients/common/network_script.h),
// "app_id", "reward_type" ("coins"), "reward_amount" (10).

#include <memory>
#include <string>

#include "clients/common/ad_overlay.h"
#include "clients/common/banner_strip.h"
#include "engine/core/event.h"

namespace admob {

enum class AdSize { Banner, SmartBanner };
/// Position codes the banner view takes.
inline constexpr int kTop = 0;
inline constexpr int kBottom = 1;

/// An ad request; this stand-in needs nothing in it.
struct AdRequest {
  class Builder {
   public:
    [[nodiscard]] AdRequest Build() const { return {}; }
  };
};

struct Reward {
  std::string Type;
  double Amount = 0;
};

class MobileAds {
 public:
  /// The application id from the settings; empty when none is set.
  [[nodiscard]] static std::string AppId();
  static constexpr const char* kNetwork = "admob";
};

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  /// `position`: kTop or kBottom; any other code draws at the bottom.
  BannerView(std::string adUnitId, AdSize size, int position);
  ~BannerView();
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  engine::Event<> OnAdLoaded;
  engine::Event<std::string> OnAdFailedToLoad;
  engine::Event<> OnAdOpening;
  engine::Event<> OnAdClosed;
  engine::Event<> OnAdLeavingApplication;

  void LoadAd(const AdRequest& request);
  void Show();
  void Hide();
  /// Removes the banner for good.
  void Destroy();

  [[nodiscard]] AdSize size() const { return size_; }
  [[nodiscard]] int position() const { return position_; }
  [[nodiscard]] bool visible() const;

 private:
  std::string adUnitId_;
  AdSize size_;
  int position_;
  bool loaded_ = false;
  bool wantShown_ = true;  // a loaded banner shows unless hidden first, as the real one does
  engine::Ref<clients::BannerStrip> strip_;
};

class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
 public:
  explicit InterstitialAd(std::string adUnitId);
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  engine::Event<> OnAdLoaded;
  engine::Event<std::string> OnAdFailedToLoad;
  engine::Event<> OnAdOpening;
  engine::Event<> OnAdClosed;
  engine::Event<> OnAdLeavingApplication;

  void LoadAd(const AdRequest& request);
  [[nodiscard]] bool IsLoaded() const { return loaded_; }
  /// Shows the loaded ad once; nothing when none is loaded.
  void Show();

 private:
  std::string adUnitId_;
  bool loaded_ = false;
};

/// The one rewarded-video object of the application.
class RewardBasedVideoAd : public std::enable_shared_from_this<RewardBasedVideoAd> {
 public:
  [[nodiscard]] static RewardBasedVideoAd& Instance();
  RewardBasedVideoAd() = default;
  RewardBasedVideoAd(const RewardBasedVideoAd&) = delete;
  RewardBasedVideoAd& operator=(const RewardBasedVideoAd&) = delete;

  engine::Event<Reward> OnAdRewarded;
  engine::Event<> OnAdLoaded;
  engine::Event<> OnAdOpening;  ///< the video is on screen; a close without it means it could not play
  engine::Event<> OnAdClosed;
  engine::Event<std::string> OnAdFailedToLoad;

  void LoadAd(const AdRequest& request, const std::string& adUnitId);
  [[nodiscard]] bool IsLoaded() const { return loaded_; }
  void Show();

 private:
  bool loaded_ = false;
  bool loading_ = false;
  bool showing_ = false;
};

}  // namespace admob
