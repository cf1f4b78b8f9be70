/*
 * Walks the whole decor list on each request, skipping empty entries; an index past the end hides
 * all.
 */
#include "battle/hud/ui2d_manager.h"

namespace fighter {

void UI2DManager::ShowUI(int ui) {
  for (std::size_t i = 0; i < UIList.size(); ++i) {
    if (engine::GameObject* set = UIList[i].get()) set->SetActive(ui >= 0 && static_cast<std::size_t>(ui) == i);
  }
}

}  // namespace fighter
