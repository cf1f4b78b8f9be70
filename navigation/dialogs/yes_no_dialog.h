#pragma once
// A question with yes and no.

#include "engine/ui/text.h"
#include "navigation/dialogs/base_dialog.h"

namespace fighter {

class YesNoDialog : public BaseDialog {
 public:
  engine::Ref<engine::Text> msg;
  engine::Action<> OnYesButton;
  engine::Action<> OnNoButton;

  void Setup(DialogParamsPtr dialogParams) override;
  /// Click sound, Hide(), then OnYesButton if set.
  void OnYes();
  /// Click sound, Hide(), then OnNoButton if set.
  void OnNo();
};

}  // namespace fighter
