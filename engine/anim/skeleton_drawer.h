#pragma once
// Turns a posed skeleton into coloured triangles for the device: slots back
// to front, each attachment's bone-space vertices mapped once through its
// bone's world transform and `toOutput`. Consecutive slots with the same
// texture (colour-only shapes share texture 0) go in one DrawTriangles call,
// so a figure of plain shapes is a single call. The buffers are kept between
// frames: drawing allocates nothing once warm.

#include <vector>

#include "engine/anim/affine.h"
#include "engine/anim/skeleton.h"
#include "engine/render/render_device.h"

namespace engine::anim {

/// The smallest skeleton-space box around what the skeleton shows; empty (all zero) when nothing.
struct Extent {
  Vector2 min;
  Vector2 max;
  bool empty = true;
};
[[nodiscard]] Extent ExtentOf(const Skeleton& skeleton);

class SkeletonDrawer {
 public:
  /// Draws `skeleton` as of its last world transform; `toOutput` maps skeleton space to output pixels.
  /// Every colour is multiplied by `tint`.
  void Draw(render::RenderDevice& device, const Skeleton& skeleton, const Affine& toOutput, Color tint);

  /// What the last Draw sent: calls to the device and triangles.
  [[nodiscard]] int drawCalls() const { return drawCalls_; }
  [[nodiscard]] int triangles() const { return triangles_; }

 private:
  void Flush(render::RenderDevice& device, render::TextureHandle texture);
  std::vector<render::Vertex> vertices_;
  std::vector<int> indices_;
  int drawCalls_ = 0;
  int triangles_ = 0;
};

}  // namespace engine::anim
