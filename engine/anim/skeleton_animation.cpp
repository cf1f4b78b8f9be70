/*
 * Places a skeleton in the world and, for drawing, in output pixels. SkeletonToWorld folds the
 * object's transform and scale into one 2D affine that bounds and Draw both build on. Both read
 * the bone transforms left by the last UpdateWorldTransform and pose nothing themselves. With no
 * skeleton loaded, drawing and picture loading return early and the bounds shrink to the object's
 * position.
 */
#include "engine/anim/skeleton_animation.h"

#include "engine/core/transform.h"
#include "engine/render/render_device.h"
#include "engine/render/world_view.h"

namespace engine::anim {

Affine SkeletonAnimation::SkeletonToWorld() const {
  const Transform& t = transform();
  const Vector3 origin = t.TransformPoint({0.0f, 0.0f, 0.0f});
  // Subtracting the transformed origin leaves pure directions, so the translation is counted once,
  // in origin.
  const Vector3 x = t.TransformPoint({scale, 0.0f, 0.0f}) - origin;
  const Vector3 y = t.TransformPoint({0.0f, scale, 0.0f}) - origin;
  return Affine::FromAxes(origin.xy(), x.xy(), y.xy());
}

Bounds SkeletonAnimation::bounds() const {
  const Vector3 position = transform().position();
  if (!valid()) return {position, {}};
  const Extent extent = ExtentOf(instance_->skeleton());
  if (extent.empty) return {position, {}};
  const Affine toWorld = SkeletonToWorld();
  // Two opposite corners are not enough under rotation: a unit square turned 45 degrees has both
  // (0, 0) and (1, 1) land on x = 0.
  const Vector2 corners[4] = {toWorld.Apply(extent.min), toWorld.Apply({extent.max.x, extent.min.y}),
                              toWorld.Apply(extent.max), toWorld.Apply({extent.min.x, extent.max.y})};
  Vector3 points[4];
  for (int i = 0; i < 4; ++i) points[i] = {corners[i].x, corners[i].y, position.z};
  return Bounds::Around(points);
}

void SkeletonAnimation::PreparePictures(render::RenderDevice& device) {
  if (!valid()) return;
  const Skeleton& skeleton = instance_->skeleton();
  // An animation may switch a slot to any attachment of these two skins.
  for (const SkinData* skin : {skeleton.data().FindSkin(skeleton.skinName()), skeleton.data().FindSkin("default")}) {
    if (skin == nullptr) continue;
    for (const auto& [slot, attachments] : skin->attachments) {
      for (const auto& [name, attachment] : attachments) {
        if (!attachment.texture.empty()) (void)device.LoadTexture(attachment.texture);
      }
    }
  }
}

void SkeletonAnimation::Draw(const render::WorldView& view) {
  if (!valid()) return;
  const float z = transform().position().z;
  const Vector2 origin = view.ToOutput({0.0f, 0.0f, z});
  const Affine worldToOutput =
      Affine::FromAxes(origin, view.ToOutput({1.0f, 0.0f, z}) - origin, view.ToOutput({0.0f, 1.0f, z}) - origin);
  // Applied right to left: skeleton to world, then world to output at the object's own z.
  drawer_.Draw(view.device(), instance_->skeleton(), worldToOutput * SkeletonToWorld(), color);
}

}  // namespace engine::anim
