#pragma once
// What every scene with views needs (the main scene, and the battle scene
// for its pause, help and reward views): the "ViewManager" and
// "DialogManager" pools with their templates, the view manager on the views'
// canvas and the dialog manager on a canvas above it.

#include "foundation/boot/view_index.h"

namespace fighter {

// Views draw at the bottom, dialogs over them; the fade cover and the loading
// screens (boot scene) lie above both.
inline constexpr int kViewsSortingOrder = 0;
inline constexpr int kDialogsSortingOrder = 100;

/// Builds both managers in the current scene; the view manager opens on `firstView`.
void BuildViewAndDialogManagers(ViewIndex firstView);

}  // namespace fighter
