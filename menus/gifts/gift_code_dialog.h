#pragma once
// Where the player types a gift code (opened from the settings). It shows the
// short device id a gift may be bound to. Use sends the typed code and clears
// the field; the answer comes as a message over this dialog, which stays open
// beneath it. While a code is being checked the Use button is off, so one tap
// sends one request.

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "menus/gifts/gift_code_manager.h"
#include "navigation/dialogs/base_dialog.h"

namespace fighter {

class GiftCodeDialog : public BaseDialog {
 public:
  engine::Ref<engine::InputField> GiftCodeField;
  engine::Ref<engine::Text> DeviceIDText;
  engine::Ref<engine::Button> UseButton;

  /// "User ID: " and the short device id; the field empty and focused (parameters not read).
  void Setup(DialogParamsPtr dialogParams) override;
  /// Sends the field's text (no sound).
  void OnUse();
  /// Hide() (no sound).
  void OnClose();

  /// The message for an answer: "Receive gift success!!" or "Giftcode error: <name>!!".
  [[nodiscard]] static std::string MessageFor(GiftCodeManager::eReturnCode code);

 private:
  void SetWaiting(bool waiting);
};

}  // namespace fighter
