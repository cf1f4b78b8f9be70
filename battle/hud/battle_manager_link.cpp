/*
 * Runs the operation installed in a static slot, or logs its name and returns when the slot is
 * empty. The public calls share one helper, so they treat a missing operation alike.
 */
#include "battle/hud/battle_manager_link.h"

#include "engine/core/log.h"

namespace fighter {
namespace {

// The test matters because calling an empty std::function throws std::bad_function_call.
void CallOrLog(const std::function<void()>& operation, const char* name) {
  if (operation) {
    operation();
    return;
  }
  engine::Log::Info(std::string("No battle manager installed; ") + name + " skipped");
}

}  // namespace

void BattleManagerLink::OnPause() { CallOrLog(onPause, "OnPause"); }
void BattleManagerLink::OnResume() { CallOrLog(onResume, "OnResume"); }
void BattleManagerLink::CreateNewNpcEnemy() { CallOrLog(createNewNpcEnemy, "CreateNewNpcEnemy"); }
void BattleManagerLink::BackToMenu() { CallOrLog(backToMenu, "BackToMenu"); }

void BattleManagerLink::Clear() {
  onPause = nullptr;
  onResume = nullptr;
  createNewNpcEnemy = nullptr;
  backToMenu = nullptr;
}

}  // namespace fighter
