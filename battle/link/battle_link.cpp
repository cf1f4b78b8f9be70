/*
 * Forwards each battle request to whichever function is installed at that moment, and otherwise
 * falls back to a log line or an immediate answer.
 */
#include "battle/link/battle_link.h"

#include "engine/core/log.h"

namespace fighter {
namespace {

void CallOrLog(const std::function<void()>& operation, const char* name) {
  if (operation) {
    operation();
    return;
  }
  engine::Log::Info(std::string("No battle manager installed; ") + name + " skipped");
}

}  // namespace

void BattleLink::OnPause() const { CallOrLog(onPause, "OnPause"); }
void BattleLink::OnResume() const { CallOrLog(onResume, "OnResume"); }
void BattleLink::CreateNewNpcEnemy() const { CallOrLog(createNewNpcEnemy, "CreateNewNpcEnemy"); }
void BattleLink::BackToMenu() const { CallOrLog(backToMenu, "BackToMenu"); }

// The callback hears an answer in both branches, so a caller waiting on it to continue is not left
// hanging when no ads are installed.
void BattleLink::ActionInter(const std::string& eventName, const engine::Action<bool>& callback) const {
  if (actionInter) {
    actionInter(eventName, callback);
  } else {
    engine::SafeInvoke(callback, false);
  }
}

// The manager's functions capture its `this`, so they must be emptied before it is gone.
void BattleLink::ForgetBattleManager() {
  onPause = nullptr;
  onResume = nullptr;
  createNewNpcEnemy = nullptr;
  backToMenu = nullptr;
  showNewEnemy = nullptr;
}

}  // namespace fighter
