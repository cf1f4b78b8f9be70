#pragma once
// The daily login reward: the main menu shows it once it has stored the new
// day; being set up pays the 15 ruma, before the player presses anything.

#include "navigation/dialogs/base_dialog.h"

namespace fighter {

class DailyLoginDialog : public BaseDialog {
 public:
  static constexpr int kRewardRuma = 15;

  /// Pays the reward (the parameters are not read).
  void Setup(DialogParamsPtr dialogParams) override;
  /// Click sound, Hide().
  void OnOK();
};

}  // namespace fighter
