/*
 * Runs one rewarded video from the offer to its single outcome, grant or restore. Show stores the
 * offer under a new serial and asks the ads manager for the video; OnReward and OnClose then
 * arrive in either order, and two flags remember which came first. Grant and Restore both clear
 * pending_, which turns away whatever the same video reports later.
 */
#include "menus/common/rewarded_video.h"

#include <memory>
#include <string>
#include <utility>

#include "ads/manager/base_mobile_ads_sdk_manager.h"
#include "engine/core/log.h"
#include "foundation/boot/game_config.h"
#include "foundation/save/data_manager.h"
#include "navigation/dialogs/dialog_manager.h"
#include "navigation/dialogs/dialog_params.h"

namespace fighter {

bool RewardedVideo::DailyCapReached() {
  return DataManager::I().saveData.rewardVideoView >= GameConfig::MAX_VIEW_ADS_REWARD;
}

bool RewardedVideo::VideoReady() { return BaseMobileAdsSDKManager::Instance().RewardVideoIsReady(); }

bool RewardedVideo::CanOffer(Cap cap) { return !(cap == Cap::Daily && DailyCapReached()) && VideoReady(); }

void RewardedVideo::TellNotAvailable() {
  DialogManager::Show(DialogIndex::MessageDialog, std::make_shared<MessageDialogParams>(std::string(kNotAvailable)));
}

bool RewardedVideo::Show(Offer offer) {
  if (!CanOffer(offer.cap)) {
    if (offer.tellWhenUnavailable) TellNotAvailable();
    return false;
  }
  // Makes callbacks and waits of earlier videos stale; an offer still pending is replaced and
  // neither of its callbacks runs.
  const unsigned serial = ++serial_;
  offer_ = std::move(offer);
  // State is complete before the request below, since a callback may come inside that call.
  pending_ = true;
  reportedUnsuccessful_ = false;
  closedShown_ = false;
  // The callbacks hold a handle, not this: a scene change may take the object first.
  const engine::Ref<RewardedVideo> self = this->self<RewardedVideo>();
  const AdsEventHandler close = [self, serial](bool shown) {
    if (RewardedVideo* video = self.get()) video->OnClose(serial, shown);
  };
  const RewardEventHandler reward = [self, serial](bool success, const std::string& /*type*/, float /*amount*/) {
    if (RewardedVideo* video = self.get()) video->OnReward(serial, success);
  };
  BaseMobileAdsSDKManager::Instance().ShowRewardedVideo(close, reward, false);
  return true;
}

void RewardedVideo::OnReward(unsigned serial, bool success) {
  if (serial != serial_ || !pending_) return;  // an earlier video, or this one has ended
  // After a shown close even a report of false pays, the same result as when the two come in the
  // other order.
  if (success || closedShown_) {
    Grant();
    return;
  }
  reportedUnsuccessful_ = true;  // the close tells a refusal from a watched video
}

void RewardedVideo::OnClose(unsigned serial, bool shown) {
  if (serial != serial_ || !pending_) return;
  if (!shown) {
    Restore();
    return;
  }
  if (reportedUnsuccessful_) {
    Grant();
    return;
  }
  closedShown_ = true;
  StartCoroutine(WaitForLateReport(serial), "WaitForLateReport");
}

void RewardedVideo::Grant() {
  pending_ = false;
  // Taken out of offer_ before it runs, so a grant that calls Show again cannot have its new offer
  // disturbed.
  auto grant = std::exchange(offer_.grant, nullptr);
  offer_.restore = nullptr;
  engine::SafeInvoke(grant);
}

void RewardedVideo::Restore() {
  pending_ = false;
  offer_.grant = nullptr;
  auto restore = std::exchange(offer_.restore, nullptr);
  if (restore) StartCoroutine(RestoreNextFrame(std::move(restore)), "RestoreNextFrame");
}

engine::Routine RewardedVideo::WaitForLateReport(unsigned serial) {
  co_await engine::WaitForSecondsRealtime(kLateReportSeconds);
  // The report may have paid during the wait, or a newer Show taken over; either way there is
  // nothing left to restore.
  if (serial != serial_ || !pending_) co_return;
  engine::Log::Info("[RewardedVideo] The video closed without a reward report; nothing is paid");
  Restore();
}

// Takes the action by value, so the coroutine keeps it alive across the frame even if offer_ is
// refilled meanwhile.
engine::Routine RewardedVideo::RestoreNextFrame(engine::Action<> restore) {
  co_await engine::NextFrame();
  engine::SafeInvoke(restore);
}

}  // namespace fighter
