/*
 * Plays a battle's opening as one coroutine that waits between steps and starts the banner effects
 * beside itself.
 */
#include "game/scenes/stand_in_opening.h"

#include "battle/hud/in_game_gui.h"
#include "engine/core/game_object.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_battle.h"

namespace fighter {

void StandInOpening::Start() { StartCoroutine(Opening(), "Opening"); }

engine::Routine StandInOpening::Opening() {
  co_await engine::WaitForSeconds(0.5f);
  // Without a GlobalGUI or a battle loading screen this step is skipped and the opening goes on.
  if (GlobalGUI::IsInstanceValid()) {
    if (LoadBattle* loading = GlobalGUI::I().loadBattle.get()) loading->HideLoadBattle();
  }
  co_await engine::WaitForSeconds(1.0f);
  InGameGUI& hud = InGameGUI::I();
  // Started and not awaited, so the 1.2 s below count from the banner's start, not its end.
  StartCoroutine(hud.ReadyFX(), "ReadyFX");
  co_await engine::WaitForSeconds(1.2f);
  StartCoroutine(InGameGUI::I().FightFX(), "FightFX");
  co_await engine::WaitForSeconds(0.8f);
  if (engine::GameObject* button = InGameGUI::I().menuBtn.get()) button->SetActive(true);
}

}  // namespace fighter
