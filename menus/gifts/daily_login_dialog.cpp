/*
 * Pays 15 ruma each time Setup runs, with no check of the day here; OnOK only plays the click and
 * closes.
 */
#include "menus/gifts/daily_login_dialog.h"

#include "foundation/save/data_manager.h"
#include "navigation/dialogs/dialog_manager.h"

namespace fighter {

void DailyLoginDialog::Setup(DialogParamsPtr /*dialogParams*/) { DataManager::I().AddRuma(kRewardRuma); }

void DailyLoginDialog::OnOK() {
  PlayDialogClick();
  DialogManager::Hide();
}

}  // namespace fighter
