#pragma once
// How the match set-up asks for a view switch without depending on the
// menus: the view manager installs its two switch operations here when it
// starts and clears them when it goes. With nothing installed a switch is
// logged and its completion callback runs at once, so the loading screen
// still comes down.

#include <functional>

#include "engine/core/event.h"
#include "foundation/boot/view_index.h"

namespace fighter {

struct ViewSwitchHook {
  /// The reporting switch: SwitchView(ViewIndex).
  static inline std::function<void(ViewIndex)> switchView;
  /// The switch that runs `switchAction` once the view has walked in: SwitchView(ViewIndex, Action).
  static inline std::function<void(ViewIndex, engine::Action<>)> switchViewThen;

  static void SwitchView(ViewIndex view);
  static void SwitchView(ViewIndex view, engine::Action<> switchAction);
};

}  // namespace fighter
