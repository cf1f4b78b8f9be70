/*
 * Shows the two fighters and the stage of the coming match, waits, then hands over to the battle
 * loading screen. Everything shown comes from GameManager, so player, npc and map must be set
 * before Setup runs. WalkedIn starts the timed routine, and no input is needed to go on.
 */
#include "menus/setup/prepare_fight_view.h"

#include "battle/hud/ui2d_manager.h"
#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_battle.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/match/game_manager.h"
#include "menus/setup/arcade_view.h"
#include "navigation/views/view_manager.h"

namespace fighter {

void PrepareFightView::Setup(ViewParamsPtr viewParams) {
  View::Setup(std::move(viewParams));
  const GameManager& match = GameManager::I();
  ShowFighterPreview(p1Image.get(), p1Name.get(), match.player);
  ShowFighterPreview(p2Image.get(), p2Name.get(), match.npc);
  const auto& maps = ConfigDataManager::configBattleMap;
  // Without a matching map record the backdrop keeps the sprite it has.
  if (stageBackdrop && maps && match.map >= 0 && match.map < maps->count()) {
    stageBackdrop->sprite = "UI/Stage/" + maps->records[static_cast<std::size_t>(match.map)].prefab;
  }
}

bool PrepareFightView::PreWalkIn() {
  UI2DManager::I().ShowUI(UI2D::ARCADE);
  return true;
}

void PrepareFightView::WalkedIn() {
  AudioManager::I().PlayMusic(MusicIndex::PREPARE);
  StartCoroutine(Effect(), "Effect");
}

engine::Routine PrepareFightView::Effect() {
  // Suspends only this routine; the view goes on updating during the face-off.
  co_await engine::WaitForSeconds(kFaceOffSeconds);
  EnterBattle();
}

void PrepareFightView::EnterBattle() {
  LoadBattle* loading = GlobalGUI::I().loadBattle.get();
  // Without the loading screen the error is logged and no view switch is requested, so the
  // face-off stays up.
  if (loading == nullptr) {
    engine::Log::Error("[PrepareFightView] No battle loading screen; the match does not start");
    return;
  }
  loading->EnterBattle([] { ViewManager::SwitchView(ViewIndex::EmptyView); });
}

void PrepareFightView::WalkedOut() { AudioManager::I().StopMusic(); }

}  // namespace fighter
