/*
 * Fills a pooled dialog from its parameters and routes its buttons: the option button through a
 * handler rebuilt in each Setup, the close button through OnBack and the stored callback.
 */
#include "navigation/dialogs/message_with_option_dialog.h"

#include "navigation/dialogs/dialog_manager.h"

namespace fighter {

void MessageWithOptionDialog::RememberTemplateCaption() {
  // The caption is read once, before Setup first writes to okText; a later read could pick up a
  // caption from some earlier use.
  if (captionKept_ || !okText) return;
  templateOkCaption_ = okText->text;
  captionKept_ = true;
}

void MessageWithOptionDialog::Start() { RememberTemplateCaption(); }

void MessageWithOptionDialog::Setup(DialogParamsPtr dialogParams) {
  RememberTemplateCaption();  // the first Setup comes before Start
  auto params = std::dynamic_pointer_cast<MessageWithOptionDialogParams>(dialogParams);
  const MessageWithOptionDialogParams none;
  // p may refer to none, so none has to live until the end of the method.
  const MessageWithOptionDialogParams& p = params ? *params : none;

  if (msg) msg->text = p.msg;
  OnOptionButton = p.OnOptionButton;
  OnBackButton = p.OnBackButton;
  if (engine::Button* button = optionButton.get()) {
    // Without this, handlers would pile up on reuse, and a third Setup would leave three callbacks
    // on one click.
    button->onClick.Clear();
    engine::Action<> option = p.OnOptionButton;
    button->onClick.Add([option] {
      PlayDialogClick();
      DialogManager::Hide();
      engine::SafeInvoke(option);
    });
  }
  if (optionText) optionText->text = p.option;
  if (okText) okText->text = p.defaultOption.empty() ? templateOkCaption_ : p.defaultOption;
}

void MessageWithOptionDialog::OnBack() {
  PlayDialogClick();
  // The copy survives a Setup that replaces OnBackButton while Hide runs.
  const engine::Action<> callback = OnBackButton;
  DialogManager::Hide();
  engine::SafeInvoke(callback);
}

}  // namespace fighter
