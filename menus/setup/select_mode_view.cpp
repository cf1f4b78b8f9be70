/*
 * Lets the player pick a game mode and a difficulty and carries both into the match set-up. The
 * handlers change currentGameMode or currentDifficult and then call ShowMode, which redraws the
 * whole page from those two values. GameManager learns of the choice only in OnGo, while the
 * difficulty is also written to the save on each change.
 */
#include "menus/setup/select_mode_view.h"

#include <string>

#include "battle/hud/ui2d_manager.h"
#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/global_gui.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"
#include "menus/common/cover_switch.h"
#include "navigation/views/view_manager.h"

namespace fighter {

void SelectModeView::Setup(ViewParamsPtr viewParams) {
  View::Setup(std::move(viewParams));
  if (LBL_RUMA) LBL_RUMA->text = std::to_string(DataManager::I().ruma());
  // The difficulty comes back from the save on each Setup; the mode is not reset here and stays as
  // the view last had it.
  currentDifficult = DataManager::I().saveData.gameDifficult;
  ShowMode();
}

// Mode and difficulty together form the key of one table row, so changing either can change the
// name, rule and reward.
void SelectModeView::ShowMode() {
  const ConfigGameModeRecord* record = nullptr;
  if (const auto& table = ConfigDataManager::configGameMode) {
    try {
      record = table->GetRecord(ConfigGameModeRecord::KeyOf(currentGameMode, currentDifficult));
    } catch (const TableError& e) {
      // A failed search leaves record null, so the page is still drawn with the fallbacks below: "
      // MODE" as the name, an empty rule and, outside SURVIVAL, a reward of "x 0".
      engine::Log::Error(std::string("[SelectModeView] The game-mode table cannot be searched: ") + e.what());
    }
  }
  if (record == nullptr) {
    engine::Log::Error("[SelectModeView] No game-mode row " +
                       std::to_string(ConfigGameModeRecord::KeyOf(currentGameMode, currentDifficult)));
  }
  if (LBL_MODE_NAME) LBL_MODE_NAME->text = (record != nullptr ? record->name : std::string()) + " MODE";
  if (LBL_RULE) LBL_RULE->text = record != nullptr ? record->rule : std::string();
  if (LBL_DIFFICULT) {
    switch (currentDifficult) {
      case GameDifficult::EASY:
        LBL_DIFFICULT->sprite = EasySprite;
        break;
      case GameDifficult::MEDIUM:
        LBL_DIFFICULT->sprite = mediumSprite;
        break;
      case GameDifficult::HARD:
        LBL_DIFFICULT->sprite = hardSprite;
        break;
      case GameDifficult::HELL:
        LBL_DIFFICULT->sprite = hellSprite;
        break;
    }
  }
  if (difficultName) {
    static constexpr const char* kNames[] = {"EASY", "MEDIUM", "HARD", "HELL"};
    // The mask keeps the index within the four names whatever value is stored; a 5, for example,
    // would read entry 1.
    difficultName->text = kNames[static_cast<int>(currentDifficult) & 3];
  }
  // All four buttons first get their unselected picture, then the switch marks the current one, so
  // the previously selected mode need not be remembered.
  if (arceButton) arceButton->sprite = arce1Sprite;
  if (virsuaButton) virsuaButton->sprite = visual1Sprite;
  if (serButton) serButton->sprite = ser1Sprite;
  if (trainButton) trainButton->sprite = train1Sprite;
  switch (currentGameMode) {
    case GameMode::ARCADE:
      if (arceButton) arceButton->sprite = arce2Sprite;
      break;
    case GameMode::VERSUS:
      if (virsuaButton) virsuaButton->sprite = visaul2Sprite;
      break;
    case GameMode::SURVIVAL:
      if (serButton) serButton->sprite = ser2Sprite;
      break;
    case GameMode::TRANING:
      if (trainButton) trainButton->sprite = train2Sprite;
      break;
  }
  if (LBL_REWARD) {
    LBL_REWARD->text = currentGameMode == GameMode::SURVIVAL
                           ? std::string("x???")
                           : "x " + std::to_string(record != nullptr ? record->reward : 0);
  }
}

void SelectModeView::OnSelectMode(int mode) {
  AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
  // Checked before the cast, with TRANING taken as the highest mode. A rejected number leaves the
  // selection alone, though the sound has already played.
  if (mode < 0 || mode > static_cast<int>(GameMode::TRANING)) return;
  currentGameMode = static_cast<GameMode>(mode);
  ShowMode();
}

void SelectModeView::OnDifficultChange() {
  AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
  // Steps through four values and wraps: 2 goes to 3, and 3 goes to 0.
  currentDifficult = static_cast<GameDifficult>((static_cast<int>(currentDifficult) + 1) % 4);
  DataManager& data = DataManager::I();
  data.saveData.gameDifficult = currentDifficult;
  // Saved at once, so the choice does not depend on the player going on to a fight.
  data.SaveGameData();
  ShowMode();
}

void SelectModeView::OnGo() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  GameManager& match = GameManager::I();
  // Stored before the switch because the next views work from GameManager; ArcadeView::OnFight,
  // for one, branches on gameMode.
  match.gameMode = currentGameMode;
  match.gameDifficult = currentDifficult;
  // ARCADE and SURVIVAL choose one fighter; VERSUS and TRANING go to VersusView.
  const bool oneSided = currentGameMode == GameMode::ARCADE || currentGameMode == GameMode::SURVIVAL;
  const ViewIndex next = oneSided ? ViewIndex::ArcadeView : ViewIndex::VersusView;
  // Captured by value, so the callback does not depend on OnGo's locals still being alive.
  BehindCover([next] { ViewManager::SwitchView(next); });
}

void SelectModeView::OnBack() {
  AudioManager::I().PlaySound(MenuSoundIndex::BACK);
  BehindCover([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr); });
}

bool SelectModeView::PreWalkIn() {
  UI2DManager::I().ShowUI(UI2D::ARCADE);
  return true;
}

void SelectModeView::WalkedIn() {
  AudioManager::I().PlayMusic(MusicIndex::MAIN);
  EndCover();
}

void SelectModeView::WalkedOut() { AudioManager::I().StopMusic(); }

}  // namespace fighter
