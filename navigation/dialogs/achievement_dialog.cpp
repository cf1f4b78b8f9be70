/*
 * Turns the saved count of watched ads and a target into a label, a bar fill and a title, computed
 * once per Setup and not updated while the dialog stays open.
 */
#include "navigation/dialogs/achievement_dialog.h"

#include <algorithm>
#include <string>

#include "foundation/save/data_manager.h"
#include "navigation/dialogs/dialog_manager.h"

namespace fighter {

void AchievementDialog::Setup(DialogParamsPtr dialogParams) {
  int target = kTarget;
  if (const auto* params = dynamic_cast<const AchievementDialogParams*>(dialogParams.get())) {
    // At least 1 keeps the bounds of the clamp in order and the division for the bar off zero.
    target = std::max(params->target, 1);
  }
  // 45 watched ads with a target of 30 give 30, so the label reads "30/30" and the bar is full.
  const int watched = std::clamp(DataManager::I().saveData.totalAdsWatched, 0, target);
  if (CurrentAdsWatched) CurrentAdsWatched->text = std::to_string(watched) + "/" + std::to_string(target);
  if (ProgressBar) ProgressBar->SetFillAmount(static_cast<float>(watched) / static_cast<float>(target));
  if (Title) Title->text = "Watch " + std::to_string(target) + " videos";
}

void AchievementDialog::OnBack() {
  PlayDialogClick();
  DialogManager::Hide();
}

}  // namespace fighter
