#pragma once
// How to play: a ring of pages, one shown at a time; next after the last is
// the first, previous before the first the last. The pooled view keeps its
// page between appearances.

#include <vector>

#include "engine/core/game_object.h"
#include "navigation/views/view.h"

namespace fighter {

class TutorialView : public View {
 public:
  /// The pages in order (template).
  std::vector<engine::Ref<engine::GameObject>> tutorialStep;
  int currentStep = 0;

  void Setup(ViewParamsPtr viewParams) override;
  bool PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;

  void OnNext();
  void OnPre();
  /// Back sound, the cover, then the main menu with an empty back stack.
  void OnBack();

 private:
  /// Page i is active exactly when i is currentStep.
  void ShowStep();
};

}  // namespace fighter
