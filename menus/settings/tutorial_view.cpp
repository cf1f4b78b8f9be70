/*
 * Shows one page of tutorialStep at a time: the buttons move currentStep, wrap it, and then call
 * ShowStep to bring the pages in line. Music starts in WalkedIn and stops in WalkedOut.
 */
#include "menus/settings/tutorial_view.h"

#include <algorithm>

#include "battle/hud/ui2d_manager.h"
#include "foundation/audio/audio_manager.h"
#include "menus/common/cover_switch.h"
#include "navigation/views/view_manager.h"

namespace fighter {

void TutorialView::Setup(ViewParamsPtr viewParams) {
  View::Setup(std::move(viewParams));
  ShowStep();
}

// Sets all pages rather than just the old and the new one, so it needs no record of what was shown
// before. Empty refs are skipped.
void TutorialView::ShowStep() {
  for (std::size_t i = 0; i < tutorialStep.size(); ++i) {
    if (engine::GameObject* page = tutorialStep[i].get()) page->SetActive(static_cast<int>(i) == currentStep);
  }
}

bool TutorialView::PreWalkIn() {
  UI2DManager::I().ShowUI(UI2D::ARCADE);
  return true;
}

void TutorialView::WalkedIn() {
  AudioManager::I().PlayMusic(MusicIndex::MAIN);
  EndCover();
}

void TutorialView::WalkedOut() { AudioManager::I().StopMusic(); }

void TutorialView::OnNext() {
  AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
  const int pages = static_cast<int>(tutorialStep.size());
  ++currentStep;
  // With 3 pages, 2 becomes 3 and wraps to 0. With no pages the index also returns to 0.
  if (currentStep >= pages) currentStep = 0;
  ShowStep();
}

void TutorialView::OnPre() {
  AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
  --currentStep;
  // With 3 pages, -1 becomes 2; std::max keeps the index at 0 when there are no pages.
  if (currentStep < 0) currentStep = std::max(0, static_cast<int>(tutorialStep.size()) - 1);
  ShowStep();
}

void TutorialView::OnBack() {
  AudioManager::I().PlaySound(MenuSoundIndex::BACK);
  const auto back = [] { ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr); };
  BehindCover(back);
}

}  // namespace fighter
