/*
 * Maps a skeleton into a UI element's rectangle and draws it there, tinted with the item's colour.
 */
#include "engine/anim/skeleton_graphic.h"

#include "engine/ui/ui_layout.h"

namespace engine::anim {

Affine SkeletonGraphic::SkeletonToOutput(const UiDrawItem& item, const Rect& rect) const {
  // Output y runs down; the skeleton's runs up.
  const float k = scale * item.pixelScale;
  // origin.y counts from the bottom: rect.y 100, height 200 and origin.y 0 give 300, the bottom
  // edge.
  const Vector2 at{rect.x + origin.x * rect.width, rect.y + (1.0f - origin.y) * rect.height};
  return Affine::FromAxes(at, {item.flipX ? -k : k, 0.0f}, {0.0f, item.flipY ? k : -k});
}

void SkeletonGraphic::DrawCustom(render::RenderDevice& device, const UiDrawItem& item, const Rect& rect) {
  if (!valid()) return;
  drawer_.Draw(device, instance_->skeleton(), SkeletonToOutput(item, rect), item.color);
}

}  // namespace engine::anim
