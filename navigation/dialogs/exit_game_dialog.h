#pragma once
// The exit question.

#include "navigation/dialogs/base_dialog.h"

namespace fighter {

class ExitGameDialog : public BaseDialog {
 public:
  /// Quits the application at once (no sound).
  void OnOK();
  /// Click sound, Hide().
  void OnCancel();
};

}  // namespace fighter
