#pragma once
// The battle HUD's layout (what the editor held): the two fighter panels,
// the banners, the pause and push buttons, on a canvas below the views; and
// the pause view's template for the battle's view pool.

#include <string_view>

#include "battle/hud/in_game_gui.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace fighter {

/// Sorting order of the HUD canvas: under the views (pause) and the dialogs.
inline constexpr int kHudSortingOrder = -10;
/// The beam clash's PUSH! button picture (scripts/make_hud_pictures.py).
inline constexpr std::string_view kPushButtonPicture = "UI/Battle/push_button";

/// Builds the HUD canvas "InGameGUI" with its InGameGUI in the current scene.
engine::Ref<InGameGUI> BuildBattleHud();

/// The battle's view and dialog managers, opening on EmptyView, with the "PauseView" template in the view pool.
void BuildBattleViews();

/// The "PauseView" template: a dimmed screen with "ResumeButton", "HelpButton" and "ExitButton".
engine::Ref<engine::GameObject> BuildPauseView(engine::Transform* parent);

}  // namespace fighter
