#pragma once
// A message with one close button.

#include "engine/ui/text.h"
#include "navigation/dialogs/base_dialog.h"

namespace fighter {

class MessageDialog : public BaseDialog {
 public:
  engine::Ref<engine::Text> msg;

  void Setup(DialogParamsPtr dialogParams) override;
  /// Close button: click sound, Hide().
  void OnBack();
};

}  // namespace fighter
