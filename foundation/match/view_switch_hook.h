#pragma once
// How the match set-up asks for a view switch without depending on the
// menus: the view manager installs its two switch operations here when it
// starts and clears them when it goes. With nothing installed a switch is
// logged and its completion callback runs at once, so the loading screen
// still comes down.

#include <functional>

#include "engine/core/event.h"

namespace fighter {

enum class ViewIndex : int;  // the view navigation's enumeration

// The views the match set-up opens, by their ViewIndex values.
namespace match_views {
inline constexpr ViewIndex kEmptyView = static_cast<ViewIndex>(0);
inline constexpr ViewIndex kMenuView = static_cast<ViewIndex>(1);
inline constexpr ViewIndex kPrepareFightView = static_cast<ViewIndex>(4);
inline constexpr ViewIndex kSelectModeView = static_cast<ViewIndex>(10);
}  // namespace match_views

struct ViewSwitchHook {
  /// The reporting switch: SwitchView(ViewIndex).
  static inline std::function<void(ViewIndex)> switchView;
  /// The switch that runs `switchAction` once the view has walked in: SwitchView(ViewIndex, Action).
  static inline std::function<void(ViewIndex, engine::Action<>)> switchViewThen;

  static void SwitchView(ViewIndex view);
  static void SwitchView(ViewIndex view, engine::Action<> switchAction);
};

}  // namespace fighter
