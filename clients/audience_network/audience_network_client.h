#pragma once
// Stand-in for the Audience Network's client library. Every ad object has its
// own handlers (one per event, set by assignment) and must be registered with
// a host scene object, through which its events are delivered: on a later
// frame, on the main thread, and only while the host exists. The library must
// be initialised first; a load before that, or without a placement id, fails
// with the network's message.
//
//   auto ad = std::make_shared<fan::InterstitialAd>(placement);
//   ad->Register(host);
//   ad->InterstitialAdDidLoad = [] { ... };
//   ad->LoadAd();
//
// Settings "clients.audience_network": the common keys (clients/common/network_script.h).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clients/common/ad_overlay.h"
#include "clients/common/banner_strip.h"
#include "clients/common/client_hub.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace fan {

inline constexpr const char* kNetwork = "audience_network";

class AudienceNetworkAds {
 public:
  static void Initialize();
  [[nodiscard]] static bool IsInitialized();
};

class AdSettings {
 public:
  static void AddTestDevice(const std::string& deviceId);
  [[nodiscard]] static const std::vector<std::string>& TestDevices();
};

enum class AdSize { BANNER_HEIGHT_50 };
/// Position codes the ad view takes.
enum class AdPosition : int { CUSTOM = 0, TOP = 1, BOTTOM = 2 };

using Handler = std::function<void()>;
using ErrorHandler = std::function<void(const std::string&)>;

/// What the three ad objects share: the placement, the host, loading and validity.
class FanAd : public std::enable_shared_from_this<FanAd> {
 public:
  explicit FanAd(std::string placementId) : placementId_(std::move(placementId)) {}
  virtual ~FanAd() = default;
  FanAd(const FanAd&) = delete;
  FanAd& operator=(const FanAd&) = delete;

  /// Events reach this object's handlers through `host`, while it exists.
  void Register(engine::GameObject& host) { host_ = host.self(); }
  [[nodiscard]] bool IsValid() const { return loaded_ && !disposed_; }
  /// Ends the ad: no more events; a shown ad leaves the screen.
  virtual void Dispose();
  [[nodiscard]] const std::string& placementId() const { return placementId_; }

 protected:
  /// Runs `event` on a later frame when this object is still there, not disposed, and its host lives.
  template <class Self>
  void Deliver(double delay, std::function<void(Self&)> event) {
    std::weak_ptr<FanAd> weak = weak_from_this();
    clients::ClientHub::Post(delay, [weak, event = std::move(event)] {
      auto self = weak.lock();
      if (!self || self->disposed_ || !self->host_) return;
      event(static_cast<Self&>(*self));
    });
  }
  void StartLoad(std::function<void(const clients::LoadOutcome&)> done);

  std::string placementId_;
  engine::Ref<engine::GameObject> host_;
  bool loaded_ = false;
  bool disposed_ = false;
};

class AdView : public FanAd {
 public:
  AdView(std::string placementId, AdSize size) : FanAd(std::move(placementId)), size_(size) {}
  ~AdView() override;

  Handler AdViewDidLoad;
  ErrorHandler AdViewDidFailWithError;
  Handler AdViewWillLogImpression;
  Handler AdViewDidClick;

  void LoadAd();
  /// Shows the loaded banner at `position`; false when there is none.
  bool Show(AdPosition position);
  void Dispose() override;
  [[nodiscard]] bool visible() const { return strip_ && strip_->visible(); }
  [[nodiscard]] bool top() const { return strip_ && strip_->top(); }
  [[nodiscard]] AdSize size() const { return size_; }

 private:
  AdSize size_;
  engine::Ref<clients::BannerStrip> strip_;
};

class InterstitialAd : public FanAd {
 public:
  using FanAd::FanAd;

  Handler InterstitialAdDidLoad;
  ErrorHandler InterstitialAdDidFailWithError;
  Handler InterstitialAdWillLogImpression;
  Handler InterstitialAdDidClick;
  Handler InterstitialAdDidClose;
  Handler interstitialAdActivityDestroyed;

  void LoadAd();
  /// Shows the loaded ad once; false (nothing shown) when it is not valid or cannot play.
  bool Show();
};

class RewardedVideoAd : public FanAd {
 public:
  using FanAd::FanAd;

  Handler RewardedVideoAdDidLoad;
  ErrorHandler RewardedVideoAdDidFailWithError;
  Handler RewardedVideoAdWillLogImpression;
  Handler RewardedVideoAdDidClick;
  /// The network's server did not validate the reward (the video was not watched to the end).
  Handler RewardedVideoAdDidFail;
  /// The network's server validated the reward (the video was watched to the end).
  Handler RewardedVideoAdDidSucceed;
  Handler RewardedVideoAdDidClose;
  Handler RewardedVideoAdActivityDestroyed;

  void LoadAd();
  bool Show();
};

}  // namespace fan
