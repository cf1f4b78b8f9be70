/*
 * Takes a typed gift code, passes it to GiftCodeManager and turns the answer into a message
 * dialog. Use is switched off from the send until the answer, and Setup takes that state from the
 * manager, so a dialog reopened during a check starts with the button off.
 */
#include "menus/gifts/gift_code_dialog.h"

#include <memory>

#include "navigation/dialogs/dialog_manager.h"

namespace fighter {

void GiftCodeDialog::Setup(DialogParamsPtr /*dialogParams*/) {
  if (engine::Text* id = DeviceIDText.get()) id->text = "User ID: " + GiftCodeManager::GetShortUDID();
  if (engine::InputField* field = GiftCodeField.get()) {
    field->SetTextWithoutNotify("");
    field->ActivateInputField();
  }
  SetWaiting(GiftCodeManager::I().requestInFlight());
}

void GiftCodeDialog::OnUse() {
  engine::InputField* field = GiftCodeField.get();
  if (field == nullptr || GiftCodeManager::I().requestInFlight()) return;
  // Copied before the field is cleared, since the code is still needed for the send.
  const std::string code = field->text();
  field->SetText("");
  // Must come before the send: an offline or malformed code is answered inside SendGiftCode, and
  // switching the button off afterwards would undo that answer's SetWaiting(false).
  SetWaiting(true);
  auto self = this->self<GiftCodeDialog>();
  GiftCodeManager::I().SendGiftCode(code, [self](GiftCodeManager::eReturnCode result) {
    // The dialog may be gone when the answer comes; the message is shown either way.
    if (GiftCodeDialog* dialog = self.get()) dialog->SetWaiting(false);
    DialogManager::Show(DialogIndex::MessageDialog, std::make_shared<MessageDialogParams>(MessageFor(result)));
  });
}

void GiftCodeDialog::OnClose() { DialogManager::Hide(); }

std::string GiftCodeDialog::MessageFor(GiftCodeManager::eReturnCode code) {
  if (code == GiftCodeManager::eReturnCode::None) return "Receive gift success!!";
  return "Giftcode error: " + ToString(code) + "!!";
}

void GiftCodeDialog::SetWaiting(bool waiting) {
  if (engine::Button* use = UseButton.get()) use->interactable = !waiting;
}

}  // namespace fighter
