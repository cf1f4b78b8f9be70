#pragma once
// Progress of watched ads towards 30.

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "navigation/dialogs/base_dialog.h"

namespace fighter {

class AchievementDialog : public BaseDialog {
 public:
  static constexpr int kTarget = 30;

  engine::Ref<engine::Text> CurrentAdsWatched;
  engine::Ref<engine::Image> ProgressBar;

  /// Shows totalAdsWatched capped to 0..30 as "n/30" and as the bar's fill.
  void Setup(DialogParamsPtr dialogParams) override;
  /// Click sound, Hide().
  void OnBack();
};

}  // namespace fighter
