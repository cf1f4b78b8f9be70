/*
 * Puts one-shot gates between an adapter and the caller's two callbacks. Begin arms the watchdog,
 * the adapter then reports through the two handlers, and HandedOff settles a refusal. Every
 * ending, whether reported, refused or timed out, goes through Close. The flags open_, rewardSent_
 * and shownAndClosed_ decide in Close and Reward what still reaches the caller.
 */
#include "ads/manager/open_show.h"

#include <utility>

#include "ads/settings/ads_enum_names.h"
#include "ads/utils/log_utils.h"

std::shared_ptr<OpenShow> OpenShow::Begin(IAdsManager& adapter, bool rewarded, AdsEventHandler callback,
                                          RewardEventHandler rewardCallback) {
  std::shared_ptr<OpenShow> show(new OpenShow(adapter, rewarded, std::move(callback), std::move(rewardCallback)));
  std::weak_ptr<OpenShow> weak = show;
  // Armed only once a shared_ptr owns the show, since the weak pointer needs that owner; a strong
  // capture would let the show own itself through its watchdog.
  show->watchdog_.Arm(AdsWatchdog::ShowSeconds(), [weak] {
    if (auto self = weak.lock()) self->TimedOut();
  });
  return show;
}

OpenShow::OpenShow(IAdsManager& adapter, bool rewarded, AdsEventHandler callback, RewardEventHandler rewardCallback)
    : adapter_(adapter),
      network_(adapter.IsAdsType()),
      rewarded_(rewarded),
      callback_(std::move(callback)),
      rewardCallback_(std::move(rewardCallback)) {}

AdsEventHandler OpenShow::CloseHandler() {
  return [weak = weak_from_this()](bool success) {
    if (auto self = weak.lock()) self->Close(success);
  };
}

RewardEventHandler OpenShow::RewardHandler() {
  return [weak = weak_from_this()](bool success, const std::string& type, float amount) {
    if (auto self = weak.lock()) self->Reward(success, type, amount);
  };
}

void OpenShow::HandedOff(bool accepted) {
  // An adapter that refused and also called back has already cleared open_, so the caller does not
  // hear a second false.
  if (!accepted && open_) Close(false);
}

void OpenShow::Close(bool success) {
  if (!open_) {
    LogUtils::LogWarning("AdsManager dropped a late close from " + std::string(ToString(network_)));
    return;
  }
  open_ = false;
  shownAndClosed_ = success;
  watchdog_.Disarm();
  // Everything is moved out first: a callback may start the next show.
  auto callback = std::exchange(callback_, nullptr);
  // A shown video keeps its reward callback for a report that follows the close.
  auto rewardCallback = success ? RewardEventHandler() : std::exchange(rewardCallback_, nullptr);
  // A reward reported before close(false) has set rewardSent_, so no refusal follows it. Otherwise
  // the flag is set before the callbacks run, and a report made from inside them is dropped.
  const bool refuseReward = rewarded_ && !success && !rewardSent_;
  rewardSent_ = rewardSent_ || refuseReward;
  auto keepAlive = shared_from_this();
  engine::SafeInvoke(callback, success);
  if (refuseReward) engine::SafeInvoke(rewardCallback, false, std::string(), 0.0f);
}

void OpenShow::Reward(bool success, const std::string& type, float amount) {
  // A shown video's reward may follow its close (ironSource's may): it still counts, once.
  const bool late = !open_ && !shownAndClosed_;
  if (late || rewardSent_ || !rewarded_) {
    LogUtils::LogWarning("AdsManager dropped a reward report from " + std::string(ToString(network_)));
    return;
  }
  rewardSent_ = true;
  auto rewardCallback = std::exchange(rewardCallback_, nullptr);
  engine::SafeInvoke(rewardCallback, success, type, amount);
}

void OpenShow::TimedOut() {
  if (!open_) return;
  LogUtils::LogError("AdsManager " + std::string(ToString(network_)) + " show never closed after " +
                     std::to_string(static_cast<int>(AdsWatchdog::ShowSeconds())) + " s: ended as failed");
  // The close callback may start another show and so drop the manager's reference, while adapter_
  // is still read after Close.
  auto keepAlive = shared_from_this();
  Close(false);
  adapter_.AbandonShow();
}
