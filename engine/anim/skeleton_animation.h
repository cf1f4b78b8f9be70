#pragma once
// A skeleton in the world: the component the fighters carry. Placed by its
// object's transform (position, z rotation, signed scale: a -1 x scale
// mirrors it), `scale` world units per skeleton unit. The animation system
// steps it while it is enabled; it draws in the render phase like any
// renderer (sortingOrder, camera layers).
//
//   auto figure = object->AddComponent<SkeletonAnimation>();
//   figure->Load("Skeletons/humanoid", "goku");
//   figure->state().SetAnimation("idle_3_1", true);
//   figure->state().onEvent += …;

#include <string>
#include <string_view>

#include "engine/anim/skeleton_binding.h"
#include "engine/anim/skeleton_drawer.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/render/renderer.h"

namespace engine::anim {

class SkeletonAnimation : public Renderer {
 public:
  float scale = 0.01f;  ///< world units per skeleton unit
  Color color;          ///< multiplied into every slot

  /// Loads the skeleton at `path` in the setup pose with `skin` (empty: "default"), nothing playing.
  /// False (logged) when the file is refused or the skin unknown; a refused file leaves it empty.
  bool Load(std::string_view path, std::string_view skin = {}) { return instance_.Load(path, skin); }
  [[nodiscard]] bool valid() const { return instance_->valid(); }

  /// Only when valid().
  [[nodiscard]] Skeleton& skeleton() { return instance_->skeleton(); }
  [[nodiscard]] AnimationState& state() { return instance_->state(); }
  [[nodiscard]] SkeletonInstance& instance() { return *instance_; }
  [[nodiscard]] const SkeletonInstance& instance() const { return *instance_; }

  /// Skeleton space to world space (x, y), from the transform and `scale`.
  [[nodiscard]] Affine SkeletonToWorld() const;
  [[nodiscard]] Bounds bounds() const override;
  void Draw(const render::WorldView& view) override;
  /// Loads the pictures of its skin's attachments and of the default skin's.
  void PreparePictures(render::RenderDevice& device) override;

 protected:
  void OnEnable() override { instance_.Enable(); }
  void OnDisable() override { instance_.Disable(); }
  void OnDestroy() override { instance_.Destroy(); }

 private:
  SkeletonBinding instance_;
  SkeletonDrawer drawer_;
};

}  // namespace engine::anim
