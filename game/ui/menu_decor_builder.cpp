/*
 * Builds one canvas with five stretched backdrops and hands them to UI2DManager, which then shows
 * the menu's.
 */
#include "game/ui/menu_decor_builder.h"

#include "battle/hud/ui2d_manager.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"

namespace fighter {

void BuildMenuDecor() {
  auto canvas = engine::ui::CreateCanvas("UI2D", kDecorSortingOrder);
  auto manager = canvas->AddComponent<UI2DManager>();
  // In UI2D order: MENU, ARCADE, VERSUS, SHOP, SELECTMODE.
  const char* const pictures[] = {"UI/Menu/background", "UI/Menu/arcade", "UI/Menu/versus", "UI/Menu/shop",
                                  "UI/Menu/select_mode"};
  const char* const names[] = {"MenuDecor", "ArcadeDecor", "VersusDecor", "ShopDecor", "SelectModeDecor"};
  // The position in UIList is what ties a backdrop to its UI2D entry, so both arrays must keep the
  // enum's order and length.
  for (int i = 0; i < 5; ++i) {
    auto decor = engine::ui::CreateStretched(names[i], &canvas->transform());
    engine::ui::AddImage(*decor, {1.0f, 1.0f, 1.0f, 1.0f}, pictures[i])->raycastTarget = false;
    manager->UIList.push_back(decor);
  }
  // Has to come after the loop, when the list is filled.
  manager->ShowUI(UI2D::MENU);
}

}  // namespace fighter
