#pragma once
// What an exchange paid: "x<ruma>" and an OK button.

#include "engine/ui/text.h"
#include "navigation/dialogs/base_dialog.h"

namespace fighter {

class BuyRumaDialogParams : public DialogParams {
 public:
  explicit BuyRumaDialogParams(int paid) : ruma(paid) {}
  int ruma;
};

class BuyRumaDialog : public BaseDialog {
 public:
  engine::Ref<engine::Text> LBL_RUMA;

  void Setup(DialogParamsPtr dialogParams) override;
  /// Click sound, Hide().
  void OnOK();
};

}  // namespace fighter
