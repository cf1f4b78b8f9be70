#include "navigation/dialogs/achievement_dialog.h"

#include <algorithm>
#include <string>

#include "foundation/save/data_manager.h"
#include "navigation/dialogs/dialog_manager.h"

namespace fighter {

void AchievementDialog::Setup(DialogParamsPtr /*dialogParams*/) {
  const int watched = std::clamp(DataManager::I().saveData.totalAdsWatched, 0, kTarget);
  if (CurrentAdsWatched) CurrentAdsWatched->text = std::to_string(watched) + "/" + std::to_string(kTarget);
  if (ProgressBar) ProgressBar->SetFillAmount(static_cast<float>(watched) / static_cast<float>(kTarget));
}

void AchievementDialog::OnBack() {
  PlayDialogClick();
  DialogManager::Hide();
}

}  // namespace fighter
