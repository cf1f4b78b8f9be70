#pragma once
// A message with an option button and a close button. The option button
// runs only the callback of the latest Setup. Without a close caption in
// the parameters the close button shows its template caption again, never
// the caption of an earlier use of the pooled dialog.

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "navigation/dialogs/base_dialog.h"

namespace fighter {

class MessageWithOptionDialog : public BaseDialog {
 public:
  engine::Ref<engine::Text> msg;
  engine::Ref<engine::Text> optionText;
  engine::Ref<engine::Text> okText;
  engine::Ref<engine::Button> optionButton;
  engine::Action<> OnOptionButton;
  engine::Action<> OnBackButton;

  void Setup(DialogParamsPtr dialogParams) override;
  /// Close button: click sound, Hide(), then OnBackButton if set.
  void OnBack();

 protected:
  void Start() override;

 private:
  void RememberTemplateCaption();
  std::string templateOkCaption_;
  bool captionKept_ = false;
};

}  // namespace fighter
