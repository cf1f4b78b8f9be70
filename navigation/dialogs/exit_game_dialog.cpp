/*
 * Answers the two buttons of the exit question; only cancelling goes through the dialog manager.
 */
#include "navigation/dialogs/exit_game_dialog.h"

#include "engine/core/engine.h"
#include "navigation/dialogs/dialog_manager.h"

namespace fighter {

void ExitGameDialog::OnOK() { engine::Application::Quit(); }

void ExitGameDialog::OnCancel() {
  PlayDialogClick();
  DialogManager::Hide();
}

}  // namespace fighter
