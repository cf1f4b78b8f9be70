#pragma once
// The on-screen controls of a fight: the stick at the bottom left, the
// buttons ATK, BLOCK, KI, CHARGE and TELEPORT at the bottom right, and the
// whole screen behind them as SCREEN_TAB (the beam clash's tap area). A
// finger, or the mouse in the window, presses them; the keyboard drives the
// same names through the key bindings.
//
//   auto controls = CreateTouchControls();   // one canvas, destroyed with the battle scene

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace fighter {

/// Sorting order of the controls' canvas: above the fight, below dialogs.
inline constexpr int kTouchControlsOrder = 20;

/// A canvas holding the stick and the six named buttons; objects are named after their button.
engine::Ref<engine::GameObject> CreateTouchControls(engine::Transform* parent = nullptr);

}  // namespace fighter
