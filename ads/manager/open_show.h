#pragma once
// The one show the mediation manager has handed to an adapter and not yet
// seen end: it stands between the adapter and the caller's callbacks, so that
//
//   - the caller hears exactly one close and at most one reward, whatever the
//     network sends, twice, late or never; a shown video's reward may come after
//     its close (until the next show starts), a failed one's never does;
//   - a rewarded video that ends with close(false) and no reward also gets
//     reward(false, "", 0), after the close, as a refusal does;
//   - a close that never comes is ended by the watchdog (AdsWatchdog::ShowSeconds()):
//     close(false), reward(false, "", 0), then the adapter's AbandonShow();
//   - the manager can ask whether a show is open, and refuse another meanwhile.
//
//   auto show = OpenShow::Begin(adapter, rewarded, callback, rewardCallback);
//   const bool accepted = adapter.ShowReward(show->CloseHandler(), show->RewardHandler());
//   show->HandedOff(accepted);   // an adapter that refused without answering is answered here
//
// The handlers hold the show weakly: once the manager lets go of it (the next
// show replaces it, or the manager ends), a report does nothing.

#include <memory>
#include <string>

#include "ads/settings/ads_callbacks.h"
#include "ads/settings/i_ads_manager.h"
#include "ads/utils/ads_watchdog.h"

class OpenShow : public std::enable_shared_from_this<OpenShow> {
 public:
  /// A show of `adapter` (which outlives it) for the caller's callbacks; the watchdog starts now.
  [[nodiscard]] static std::shared_ptr<OpenShow> Begin(IAdsManager& adapter, bool rewarded, AdsEventHandler callback,
                                                       RewardEventHandler rewardCallback);

  /// The close callback to hand to the adapter.
  [[nodiscard]] AdsEventHandler CloseHandler();
  /// The reward callback to hand to the adapter.
  [[nodiscard]] RewardEventHandler RewardHandler();
  /// After the adapter's ShowInter/ShowReward returned `accepted`: a refusal that did not
  /// call back is ended here as failed.
  void HandedOff(bool accepted);

  /// The show has not ended yet.
  [[nodiscard]] bool open() const { return open_; }
  [[nodiscard]] bool rewarded() const { return rewarded_; }
  [[nodiscard]] AdvertiserType network() const { return network_; }

 private:
  OpenShow(IAdsManager& adapter, bool rewarded, AdsEventHandler callback, RewardEventHandler rewardCallback);
  void Close(bool success);
  void Reward(bool success, const std::string& type, float amount);
  void TimedOut();

  IAdsManager& adapter_;
  AdvertiserType network_;
  bool rewarded_;
  bool open_ = true;
  bool rewardSent_ = false;
  bool shownAndClosed_ = false;  // closed with true: a late reward report still counts
  AdsEventHandler callback_;
  RewardEventHandler rewardCallback_;
  AdsWatchdog watchdog_;
};
