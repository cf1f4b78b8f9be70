/*
 * Passes a view request to whichever function is installed, or logs a warning naming the view; the
 * two overloads test separate slots, so installing one operation does not serve the other.
 */
#include "foundation/match/view_switch_hook.h"

#include <string>

#include "engine/core/log.h"

namespace fighter {

void ViewSwitchHook::SwitchView(ViewIndex view) {
  if (switchView) {
    switchView(view);
    return;
  }
  engine::Log::Warning("No view navigation installed; switch to view " + ToString(view) + " skipped");
}

void ViewSwitchHook::SwitchView(ViewIndex view, engine::Action<> switchAction) {
  if (switchViewThen) {
    switchViewThen(view, std::move(switchAction));
    return;
  }
  engine::Log::Warning("No view navigation installed; switch to view " + ToString(view) + " skipped");
  engine::SafeInvoke(switchAction);
}

}  // namespace fighter
