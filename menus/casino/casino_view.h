#pragma once
// The casino wheel: eight prize sectors (casino_rewards.h). A spin is free
// once every 900 s; otherwise the free button costs 30 ruma, the diamond
// button 10 diamonds, and the video button one rewarded video. The wheel
// turns 12 to 17 whole turns over 5.5 s with a random out-ease and stops on
// a sector drawn by weight; ruma and diamond prizes can then be doubled by a
// video, and one sector of table A holds a fighter, won outright.
//
// A spin, by time:
//   request       the prize is drawn; the spin's cost, the prize and the day's
//                 VIDEO_ADS mission count go into one save (a kill mid-spin
//                 neither loses the prize nor gives the spin back); the wheel
//                 starts turning and every spin button and back are refused
//   +5.5 s        the wheel rests at prize x 45 - jitter degrees
//   +6.0 s        the doubling offer (ruma and diamonds, a video ready, the day's
//                 cap of 20 not reached), else the prize message at once
//   paid          the message shows; the buttons answer again
// Videos follow the menus' rewarded-video pattern (menus/common/rewarded_video.h):
// one that ends without paying clears the spin lock, and a doubling video
// that does so pays the single prize; a grant comes at most once.
//
// The prize table and its fighter live for the run (per engine) and stay
// until the fighter is won.

#include <array>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/casino/casino_rewards.h"
#include "navigation/views/view.h"

namespace fighter {

class CasinoView : public View {
 public:
  static constexpr int kRumaSpinPrice = 30;
  static constexpr int kDiamondSpinPrice = 10;
  static constexpr float kSpinSeconds = 5.5f;
  static constexpr float kClaimDelaySeconds = 0.5f;
  static constexpr int kVideoAdsMission = 4;

  // ---- class-level state, for the whole run
  /// The prize table; none until TryGenerateRewards builds it.
  [[nodiscard]] static std::optional<CasinoRewardTable>& sConfigReward();
  /// The fighter table index of the fighter prize, -1 when none.
  [[nodiscard]] static int& mHeroReward();
  /// Builds the prize table unless it exists or the fighter table is not loaded.
  static void TryGenerateRewards();
  [[nodiscard]] static std::string TimeToString(int time) { return CasinoTimeToString(time); }

  // ---- set on the template
  std::array<std::string, 2> RewardImageSprites;  ///< by prize type: ruma, diamond
  engine::Ref<engine::Text> rumae;
  engine::Ref<engine::Text> diamond;
  engine::Ref<engine::GameObject> RotateObject;  ///< the wheel
  std::array<engine::Ref<engine::Image>, kCasinoSectors> RewardImages;
  std::array<engine::Ref<engine::Text>, kCasinoSectors> RewardTexts;
  engine::Ref<engine::Button> FreeButton;
  engine::Ref<engine::Button> BuyButton;
  engine::Ref<engine::Button> AdsButton;
  engine::Ref<engine::Text> FreeText;
  engine::Ref<engine::Text> FreeCooldownText;
  engine::Ref<engine::Text> RumaText;
  engine::Ref<engine::Text> BuyText;

  // ---- state
  bool mIsSpinning = false;  ///< from the request to the payment of its prize
  int indexads = 0;          ///< pending video: 0 none, 1 video spin, 2 doubling
  int num = 1;
  int amount1 = 0;
  int type1 = 0;

  // ---- view
  void Setup(ViewParamsPtr viewParams) override;
  bool PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;

  // ---- buttons
  void FreeSpin();
  void BuySpin();
  void AdsSpin();
  /// Refused while the wheel turns.
  void OnBack();

  // ---- own
  void UpdateUI();
  /// A spin paid for elsewhere (the video spin).
  void RequestSpin();
  /// Pays what is still owed of `amount` of `type`, shows the prize and frees the buttons.
  void GetCasinoReward(int type, int amount);
  void RewardedAdCompletedHandler();
  void OnAdsAvailable(bool available);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class SpinCost { None, Free, Ruma, Diamond };
  struct PaidPrize {
    int type = 0;
    int paid = 0;
  };

  void RequestSpin(SpinCost cost);
  void ShowCountdown(bool counting);
  /// "FREE SPIN" when one is due, else the countdown to it.
  void ShowFreeSpin();
  void ShowVideo(int pending);
  /// The video ended without paying: the spin lock goes; a doubling offer pays the single prize.
  void OnVideoUnpaid(int pending);
  [[nodiscard]] static bool VideoReady();
  [[nodiscard]] static double SecondsSinceFreeSpin();
  engine::Routine CasinoCountdown();
  engine::Routine CRGetReward(int type, int amount);

  std::optional<PaidPrize> paidAhead_;  // the spin's prize, paid at the request
};

}  // namespace fighter
