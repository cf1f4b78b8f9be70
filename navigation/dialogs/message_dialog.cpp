/*
 * Shows one text from its parameters and closes through the dialog manager.
 */
#include "navigation/dialogs/message_dialog.h"

#include "navigation/dialogs/dialog_manager.h"

namespace fighter {

void MessageDialog::Setup(DialogParamsPtr dialogParams) {
  auto params = std::dynamic_pointer_cast<MessageDialogParams>(dialogParams);
  // Missing or foreign parameters blank the text, so a reused dialog does not keep its previous
  // message.
  if (engine::Text* text = msg.get()) text->text = params ? params->msg : std::string();
}

void MessageDialog::OnBack() {
  PlayDialogClick();
  DialogManager::Hide();
}

}  // namespace fighter
