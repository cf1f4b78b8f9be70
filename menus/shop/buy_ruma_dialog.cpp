/*
 * Shows an amount taken from its params and closes on OK; no balance changes here.
 */
#include "menus/shop/buy_ruma_dialog.h"

#include <string>

#include "foundation/audio/audio_manager.h"
#include "navigation/dialogs/dialog_manager.h"

namespace fighter {

void BuyRumaDialog::Setup(DialogParamsPtr dialogParams) {
  // Missing params, or params of another type, give null here, and the label reads "x0".
  const auto* params = dynamic_cast<const BuyRumaDialogParams*>(dialogParams.get());
  if (LBL_RUMA) LBL_RUMA->text = "x" + std::to_string(params != nullptr ? params->ruma : 0);
}

void BuyRumaDialog::OnOK() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  DialogManager::Hide();
}

}  // namespace fighter
