/*
 * Runs the one-sided fighter choice on top of the shared grid. Entry and a cell's click both go
 * through OnChooseFighter, which updates the preview, the highlight and the remembered choice
 * together. OnFight later reads the result from currentIndex.
 */
#include "menus/setup/arcade_view.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"
#include "menus/common/cover_switch.h"
#include "navigation/dialogs/dialog_manager.h"
#include "navigation/views/view_manager.h"

namespace fighter {

void ShowFighterPreview(engine::anim::SkeletonGraphic* preview, engine::Text* name, int index) {
  const auto& table = ConfigDataManager::configFighter;
  // An index without a record leaves the preview and the name as they were.
  if (!table || index < 0 || index >= table->count()) return;
  const auto& record = table->records[static_cast<std::size_t>(index)];
  if (name != nullptr) name->text = record.name;
  // The name is set before this check, so it appears even when the skeleton is missing or not
  // valid.
  if (preview == nullptr || !preview->valid()) return;
  preview->skeleton().SetSkin(record.skin_name);
  preview->skeleton().SetSlotsToSetupPose();
}

void ArcadeView::WalkedIn() {
  AudioManager::I().PlayMusic(MusicIndex::ARCADE);
  ShowFirstStage();
  OnChooseFighter(SavedHeroInGrid());
  EndCover();
}

void ArcadeView::OnChooseFighter(int chooseIndex) {
  ShowFighterPreview(charImage.get(), fighterName.get(), chooseIndex);
  MoveHighlight(chooseIndex);
  // Only the save data in memory changes here; this method does not call SaveGameData.
  DataManager::I().saveData.lastHeroChoose = chooseIndex;
}

void ArcadeView::OnFight() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  GameManager& match = GameManager::I();
  // Set before the branch, so the chosen fighter is in GameManager whether the match starts now or
  // the dialog opens first.
  match.player = currentIndex;
  if (match.gameMode == GameMode::TRANING) {
    match.OnPlay();
  } else {
    DialogManager::Show(DialogIndex::BoosterDialog);
  }
}

void ArcadeView::OnBack() {
  AudioManager::I().PlaySound(MenuSoundIndex::BACK);
  BehindCover([] { ViewManager::SwitchView(ViewIndex::SelectModeView); });
}

void ArcadeView::WalkedOut() { AudioManager::I().StopMusic(); }

}  // namespace fighter
