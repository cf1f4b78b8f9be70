/*
 * Pausing works through two separate switches, the battle link for the fighters and the global
 * time scale for timed effects, so both ways out of the view must put the scale back to 1
 * themselves.
 */
#include "battle/hud/pause_view.h"

#include "battle/link/battle_link.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/boot/scene_index.h"
#include "foundation/match/game_manager.h"
#include "navigation/views/view_manager.h"

namespace fighter {

bool PauseView::PreWalkIn() {
  engine::Engine::Current().State<BattleLink>().OnPause();
  engine::Time::SetTimeScale(0.0f);
  return View::PreWalkIn();
}

void PauseView::OnResume() {
  engine::Time::SetTimeScale(1.0f);
  engine::Engine::Current().State<BattleLink>().OnResume();
  ViewManager::BackEmptyWithView(ViewIndex::EmptyView, nullptr, nullptr);
}

void PauseView::OnHelp() { ViewManager::SwitchView(ViewIndex::HelpView); }

void PauseView::OnExit() {
  // Restored before the view and scene changes, because scaled waits started at 0 would never end.
  // The fighters stay paused, since the match is being left.
  engine::Time::SetTimeScale(1.0f);
  GameManager::I().ClearToMenu();
  ViewManager::BackEmptyWithView(ViewIndex::EmptyView, nullptr, [] {
    if (LoadMainMenu* loading = GlobalGUI::I().loadMainMenu.get()) {
      loading->ShowBackground(SceneIndex::MainScene);
    } else {
      engine::Log::Error("[PauseView] No main-menu loading screen; staying in the battle");
    }
  });
}

}  // namespace fighter
