#pragma once
// Progress of watched ads towards a target: 30 (the main menu's), or the
// price of the fighter whose card opened it (AchievementDialogParams).

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "navigation/dialogs/base_dialog.h"

namespace fighter {

class AchievementDialogParams : public DialogParams {
 public:
  explicit AchievementDialogParams(int videos) : target(videos) {}
  int target;  ///< videos to watch; below 1 counts as 1
};

class AchievementDialog : public BaseDialog {
 public:
  static constexpr int kTarget = 30;

  engine::Ref<engine::Text> CurrentAdsWatched;
  engine::Ref<engine::Image> ProgressBar;
  engine::Ref<engine::Text> Title;  ///< "Watch <target> videos"

  /// Shows totalAdsWatched capped to 0..target as "n/target" and as the bar's fill; the
  /// target is 30 unless the parameters give one.
  void Setup(DialogParamsPtr dialogParams) override;
  /// Click sound, Hide().
  void OnBack();
};

}  // namespace fighter
