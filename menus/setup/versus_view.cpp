/*
 * Runs a two-step choice on one grid: p1Choose decides whether a tap on a fighter writes
 * match.player or match.npc. ResetData, run at each walk-in, seeds both sides through the same
 * OnChooseFighter path as a tap, so preview and match set-up change together. The done buttons
 * lead from the player to the opponent and then to the match or a dialog, and OnBack goes one step
 * back.
 */
#include "menus/setup/versus_view.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"
#include "menus/common/cover_switch.h"
#include "menus/setup/arcade_view.h"
#include "navigation/dialogs/dialog_manager.h"
#include "navigation/views/view_manager.h"

namespace fighter {

void VersusView::WalkedIn() {
  AudioManager::I().PlayMusic(MusicIndex::VERUS);
  ResetData();
  EndCover();
}

void VersusView::ResetData() {
  ShowFirstStage();
  const int hero = SavedHeroInGrid();
  p1Choose = false;
  // The opponent is seeded first because both calls move the same highlight: the player's call
  // must come last to leave it on the player's fighter. With p1Choose false, this call leaves
  // lastHeroChoose alone.
  OnChooseFighter(DataManager::I().saveData.lastHeroChoose == 0 ? 1 : 0);
  p1Choose = true;
  OnChooseFighter(hero);
  ShowStep(true);
}

void VersusView::ShowStep(bool playerStep) {
  if (P1DoneBtn) P1DoneBtn->SetActive(playerStep);
  if (P2DoneBtn) P2DoneBtn->SetActive(!playerStep);
  if (stepPrompt) stepPrompt->text = playerStep ? "CHOOSE YOUR FIGHTER" : "CHOOSE YOUR OPPONENT";
}

void VersusView::OnChooseFighter(int chooseIndex) {
  GameManager& match = GameManager::I();
  if (p1Choose) {
    match.player = chooseIndex;
    ShowFighterPreview(P1Image.get(), P1Name.get(), chooseIndex);
    DataManager::I().saveData.lastHeroChoose = chooseIndex;
  } else {
    match.npc = chooseIndex;
    ShowFighterPreview(P2Image.get(), P2Name.get(), chooseIndex);
  }
  MoveHighlight(chooseIndex);
}

void VersusView::OnP1ChooseDone() {
  ShowStep(false);
  p1Choose = false;
  // Choosing the stored opponent again changes no choice, it only brings the highlight over.
  // p1Choose must already be false, or the opponent's index would overwrite the player's.
  OnChooseFighter(GameManager::I().npc);
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
}

void VersusView::OnP2ChooseDone() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  GameManager& match = GameManager::I();
  if (match.gameMode == GameMode::TRANING) {
    match.OnPlay();
  } else {
    DialogManager::Show(DialogIndex::BoosterDialog);
  }
}

void VersusView::OnBack() {
  AudioManager::I().PlaySound(MenuSoundIndex::BACK);
  if (p1Choose) {
    BehindCover([] { ViewManager::SwitchView(ViewIndex::SelectModeView); });
    return;
  }
  ShowStep(true);
  p1Choose = true;
  OnChooseFighter(GameManager::I().player);
}

void VersusView::WalkedOut() { AudioManager::I().StopMusic(); }

}  // namespace fighter
