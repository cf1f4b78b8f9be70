#pragma once
// The 2D decor behind the main scene's views: UI2DManager on a canvas below
// the views, with one full-screen backdrop per UI2D entry (menu, arcade,
// versus, shop, mode choice). Views without a backdrop of their own, such
// as the main menu, show it.

namespace fighter {

/// Sorting order of the decor canvas: below the views' canvas.
inline constexpr int kDecorSortingOrder = -20;

/// Builds the decor canvas and UI2DManager in the current scene, showing the menu's backdrop.
void BuildMenuDecor();

}  // namespace fighter
