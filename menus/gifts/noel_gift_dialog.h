#pragma once
// The seasonal gift's dialog: a countdown to the claim moment with an OK
// button, or, once the moment has come (whole seconds, so 0.4 s left counts
// as come), the claim button that unlocks "Boss15" and hides the menu's gift
// button through the view refresh.

#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "navigation/dialogs/base_dialog.h"

namespace fighter {

class NoelGiftDialog : public BaseDialog {
 public:
  engine::Ref<engine::Button> OKButton;
  engine::Ref<engine::Button> ClaimButton;
  engine::Ref<engine::Text> CooldownText;

  /// The claim state when the time has come, else the countdown (parameters not read).
  void Setup(DialogParamsPtr dialogParams) override;
  /// Click sound; unlocks the gift (once), refreshes the view, Hide().
  void OnClaim();
  /// Click sound, Hide().
  void OnOK();

  /// "hh:mm:ss" of `time` seconds.
  [[nodiscard]] static std::string TimeToString(int time);

 private:
  [[nodiscard]] static int WholeSecondsLeft();
  void ShowClaim();
  void ShowCountdown(int secondsLeft);
  engine::Routine CRCooldown();
};

}  // namespace fighter
