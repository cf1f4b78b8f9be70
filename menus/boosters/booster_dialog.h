#pragma once
// The boosters before a fight that is not a training one: up to three
// switched on for the coming fight, each paid from its saved stock; an empty
// stock is refilled by 3 with a rewarded video.
//
//   index  stock       match flag  effect
//   0      boostPower  BoostPower  damage to the computer's fighter x1.3
//   1      boostHp     BoostHp     the player's maximum HP x1.5
//   2      boostKi     BoostKi     the player starts with full KI
//
//   Setup     nothing switched on; UpdateUI
//   AdsBoost  used: nothing; stock above 0: switched on ("USED"; the stock is taken at OnNext);
//             empty: the video offer; a watched video adds 3 (not switched on), counts the
//             video and saves; one that ends unwatched leaves the dialog as it was
//   OnNext    flags cleared; outside TRANING each switched-on booster with stock takes 1 and
//             sets its flag; the state is saved at once (a kill right after cannot give the
//             boosters back); the match set-up's OnPlay; the dialog hides
//   OnBack    the dialog hides

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "navigation/dialogs/base_dialog.h"

namespace fighter {

class BoosterDialog : public BaseDialog {
 public:
  static constexpr int kBoosterCount = 3;

  std::array<engine::Ref<engine::Text>, kBoosterCount> BoosterRemainText;
  std::vector<engine::Ref<engine::Text>> BoosterUseText;
  std::array<bool, kBoosterCount> mUsed{};
  int indexbosster = 0;
  int indexads = 0;

  void Setup(DialogParamsPtr dialogParams) override;
  void AdsBoost(int boostType);
  void OnNext();
  void OnBack();
  void UpdateUI();
  void RewardedAdCompletedHandler();

  /// The saved stock of booster `index` (0 power, 1 HP, any other KI).
  [[nodiscard]] static int& Stock(int index);
};

}  // namespace fighter
