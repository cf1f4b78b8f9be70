/*
 * Holds one focus flag for the whole process, true until a report says otherwise, and announces
 * changes to subscribers.
 */
#include "engine/input/app_focus.h"

namespace engine {
namespace {
bool focused = true;
}  // namespace

Event<bool>& AppFocus::Changed() {
  static Event<bool> changed;
  return changed;
}

void AppFocus::Report(bool hasFocus) {
  if (hasFocus == focused) return;
  // Stored before Invoke, so subscribers calling HasFocus read the new state.
  focused = hasFocus;
  Changed().Invoke(hasFocus);
}

bool AppFocus::HasFocus() { return focused; }

}  // namespace engine
