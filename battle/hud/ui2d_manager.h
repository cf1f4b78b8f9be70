#pragma once
// The 2D decor behind the menu views: one decor set per entry of UIList, of
// which at most one is shown. Views ask for theirs before walking in.

#include <vector>

#include "engine/core/game_object.h"
#include "foundation/framework/singleton_mono.h"

namespace fighter {

enum class UI2D : int { MENU = 0, ARCADE = 1, VERSUS = 2, SHOP = 3, SELECTMODE = 4 };

class UI2DManager : public SingletonMono<UI2DManager> {
 public:
  std::vector<engine::Ref<engine::GameObject>> UIList;

  /// Entry `ui` is shown and every other hidden; a negative `ui` hides all.
  void ShowUI(int ui);
  void ShowUI(UI2D ui) { ShowUI(static_cast<int>(ui)); }
};

}  // namespace fighter
