#include "navigation/dialogs/yes_no_dialog.h"

#include "navigation/dialogs/dialog_manager.h"

namespace fighter {

void YesNoDialog::Setup(DialogParamsPtr dialogParams) {
  auto params = std::dynamic_pointer_cast<YesNoDialogParams>(dialogParams);
  if (msg) msg->text = params ? params->msg : std::string();
  OnYesButton = params ? params->OnYesOption : nullptr;
  OnNoButton = params ? params->OnNoOption : nullptr;
}

void YesNoDialog::OnYes() {
  PlayDialogClick();
  // Hiding may bring back a dialog that reuses this one; keep the callback first.
  const engine::Action<> callback = OnYesButton;
  DialogManager::Hide();
  engine::SafeInvoke(callback);
}

void YesNoDialog::OnNo() {
  PlayDialogClick();
  const engine::Action<> callback = OnNoButton;
  DialogManager::Hide();
  engine::SafeInvoke(callback);
}

}  // namespace fighter
