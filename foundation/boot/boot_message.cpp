/*
 * Builds a canvas with a stretched backdrop, a fixed caption and the reason text, and hands back
 * only the last, which BootGameManager rewrites as more errors arrive.
 */
#include "foundation/boot/boot_message.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_builder.h"

namespace fighter {
namespace {

constexpr int kSortingOrder = 2000;  // above the loading screens (1000)

}  // namespace

engine::Ref<engine::Text> ShowBootMessage(engine::Transform& parent, const std::string& text) {
  namespace ui = engine::ui;
  // BootGameManager::EndInitConfig looks this canvas up by its name to remove it, so the two
  // strings must match.
  auto canvas = ui::CreateCanvas("BootMessage", kSortingOrder, &parent);
  ui::AddImage(*ui::CreateStretched("Backdrop", &canvas->transform()), {0.05f, 0.05f, 0.08f, 1.0f});
  ui::AddText(*ui::CreateRect("Caption", &canvas->transform(), {0.5f, 0.7f}, {1100.0f, 80.0f}), kBootStoppedCaption, 40,
              {1.0f, 0.82f, 0.25f, 1.0f});
  return ui::AddText(*ui::CreateRect("Reason", &canvas->transform(), {0.5f, 0.4f}, {1100.0f, 360.0f}), text, 24);
}

}  // namespace fighter
