#pragma once
// The rewarded-video pattern every meta-game screen follows: one video at a
// time, asked for on the player's tap, paid once when it has been watched,
// and the screen made usable again when it ends without paying.
//
//   RewardedVideo::Offer offer;
//   offer.cap = RewardedVideo::Cap::Daily;            // the shop's fighter videos pass Cap::None
//   offer.grant = [this] { PayTheBooster(); };         // runs once, when the video pays
//   offer.restore = [this] { ShowTheOfferAgain(); };   // runs when it ends without paying
//   if (!RewardedVideo::I().Show(std::move(offer))) return;  // "Ads not available! ..." shown
//
// Show checks first: with Cap::Daily, the day's count of watched videos
// (GameSaveData::rewardVideoView) must be below GameConfig::MAX_VIEW_ADS_REWARD
// (20), and the ads manager must report a video ready; otherwise the message
// dialog says kNotAvailable, Show returns false and neither callback runs.
// Counting the video (DataManager::ViewRewaredAds) stays with the caller, who
// knows at which moment its screen counts it.
//
// How one video ends (its callbacks are tied to that video: a later Show
// makes the earlier one's late callbacks do nothing):
//   reward report (true)                   grant, at once
//   reward report (false), then close true grant at the close: a shown video pays whatever
//                                          its report's flag says
//   close true, no report yet              wait kLateReportSeconds (real time) for the report:
//                                          it grants; none came: restore (an early close)
//   close false (refused, failed to show)  restore, and a report that follows grants nothing:
//                                          nothing was watched
// grant runs at most once per video. restore runs on the frame after the
// ending (a refusal may end inside Show itself), so the caller's own switch
// away, made just before Show, is under way when the way back starts.
//
// The component lives on its own object in the current scene (I() makes it);
// a scene change ends a pending video's callbacks with the object.

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "foundation/framework/singleton_mono.h"

namespace fighter {

class RewardedVideo : public SingletonMono<RewardedVideo> {
 public:
  static constexpr std::string_view kNotAvailable = "Ads not available! Please come back later!";
  /// How long a close without a reward report waits for a late one before it restores.
  static constexpr float kLateReportSeconds = 0.5f;

  enum class Cap { Daily, None };

  struct Offer {
    Cap cap = Cap::Daily;
    engine::Action<> grant;    ///< may be none; at most once per video
    engine::Action<> restore;  ///< may be none; when the video ends without paying
    /// Whether Show tells the player when no video can be offered.
    bool tellWhenUnavailable = true;
  };

  /// Whether the day's count of watched videos has reached MAX_VIEW_ADS_REWARD.
  [[nodiscard]] static bool DailyCapReached();
  /// Whether the ads manager holds a video now.
  [[nodiscard]] static bool VideoReady();
  /// Whether a video can be offered: the cap (when it applies) not reached and one ready.
  [[nodiscard]] static bool CanOffer(Cap cap);
  /// Shows kNotAvailable in the message dialog.
  static void TellNotAvailable();

  /// Asks for the video of `offer` (see the header's table); false, nothing asked, when none can be offered.
  bool Show(Offer offer);
  /// Whether a video asked for has not ended yet.
  [[nodiscard]] bool pending() const { return pending_; }

 private:
  void OnReward(unsigned serial, bool success);
  void OnClose(unsigned serial, bool shown);
  void Grant();
  void Restore();
  engine::Routine WaitForLateReport(unsigned serial);
  engine::Routine RestoreNextFrame(engine::Action<> restore);

  Offer offer_;
  bool pending_ = false;
  bool reportedUnsuccessful_ = false;  // a report with false came before the close
  bool closedShown_ = false;           // the close came (true) before any report
  unsigned serial_ = 0;                // which video the callbacks belong to
};

}  // namespace fighter
