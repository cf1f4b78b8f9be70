/*
 * Measures a posed skeleton and batches its triangles for the device. Draw walks the slots in
 * order, appending to vertices_ and indices_ until the texture changes, and Flush then sends and
 * empties both buffers. Bone transforms are read as they stand, so UpdateWorldTransform has to run
 * before either function.
 */
#include "engine/anim/skeleton_drawer.h"

#include <algorithm>

namespace engine::anim {
namespace {

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

Extent ExtentOf(const Skeleton& skeleton) {
  Extent extent;
  const auto& slots = skeleton.data().slots;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Attachment* attachment = skeleton.slot(static_cast<int>(i)).attachment;
    if (attachment == nullptr) continue;
    const Affine& bone = skeleton.worldTransform(slots[i].bone);
    for (const Vector2 local : attachment->vertices) {
      const Vector2 p = bone.Apply(local);
      if (extent.empty) {
        // The first point seeds both corners; growing from the zeroed defaults would stretch the
        // box to the skeleton's origin.
        extent = {p, p, false};
        continue;
      }
      extent.min = {std::min(extent.min.x, p.x), std::min(extent.min.y, p.y)};
      extent.max = {std::max(extent.max.x, p.x), std::max(extent.max.y, p.y)};
    }
  }
  return extent;
}

void SkeletonDrawer::Flush(render::RenderDevice& device, render::TextureHandle texture) {
  // Makes the first texture switch harmless, when nothing is queued yet, and keeps empty batches
  // out of drawCalls_.
  if (indices_.empty()) return;
  device.DrawTriangles(texture, vertices_, indices_);
  ++drawCalls_;
  triangles_ += static_cast<int>(indices_.size() / 3);
  vertices_.clear();
  indices_.clear();
}

void SkeletonDrawer::Draw(render::RenderDevice& device, const Skeleton& skeleton, const Affine& toOutput, Color tint) {
  drawCalls_ = 0;
  triangles_ = 0;
  vertices_.clear();
  indices_.clear();
  const Color whole = Times(skeleton.color, tint);
  if (whole.a <= 0.0f) return;
  const auto& slots = skeleton.data().slots;
  render::TextureHandle batchTexture = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const int slot = static_cast<int>(i);
    const SlotPose& pose = skeleton.slot(slot);
    const Attachment* attachment = pose.attachment;
    if (attachment == nullptr) continue;
    const Color color = Times(Times(Times(pose.color, skeleton.SkinColor(slot)), attachment->color), whole);
    if (color.a <= 0.0f) continue;
    const render::TextureHandle texture = attachment->texture.empty() ? 0 : device.LoadTexture(attachment->texture);
    if (texture != batchTexture) {
      // The queued triangles belong to the old texture, so they go out before the switch. Slots
      // textured A, A, 0, A take three calls, as joining the A runs would break the back-to-front
      // order.
      Flush(device, batchTexture);
      batchTexture = texture;
    }
    const Affine m = toOutput * skeleton.worldTransform(slots[i].bone);
    // Attachment indices start at 0 for each attachment; with 4 vertices already queued, index 2
    // becomes 6. After a flush base is 0 again.
    const int base = static_cast<int>(vertices_.size());
    const bool textured = texture != 0;
    for (std::size_t v = 0; v < attachment->vertices.size(); ++v) {
      // Colour-only attachments have no uvs, so indexing them would read past the end.
      vertices_.push_back({m.Apply(attachment->vertices[v]), color, textured ? attachment->uvs[v] : Vector2{}});
    }
    for (const int index : attachment->indices) indices_.push_back(base + index);
  }
  // Sends the last batch, which no texture change follows.
  Flush(device, batchTexture);
}

}  // namespace engine::anim
