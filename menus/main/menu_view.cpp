#include "menus/main/menu_view.h"

#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_battle.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"
#include "navigation/views/load_ui_view.h"

namespace fighter {

void MenuView::Setup(ViewParamsPtr viewParams) {
  View::Setup(std::move(viewParams));
  DataManager::I().CheckResetNewDay();
}

void MenuView::WalkedIn() {
  AudioManager::I().PlayMusic(MusicIndex::MAIN);
  if (LoadUIView* cover = GlobalGUI::I().loadUIView.get()) cover->EndLoadView([] {});
}

void MenuView::WalkedOut() { AudioManager::I().StopMusic(); }

}  // namespace fighter

namespace fighter {

void MenuView::OnPlay() {
  GameManager& match = GameManager::I();
  match.gameMode = GameMode::ARCADE;
  match.player = 0;
  match.RandomNewEnemy();
  match.RandomMap();
  LoadBattle* loading = GlobalGUI::I().loadBattle.get();
  if (loading == nullptr) {
    engine::Log::Error("[MenuView] No battle loading screen; the match does not start");
    return;
  }
  AudioManager::I().StopMusic();
  loading->EnterBattle(nullptr);
}

}  // namespace fighter
