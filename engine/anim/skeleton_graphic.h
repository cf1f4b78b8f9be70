#pragma once
// The same skeleton on a UI canvas (menu previews): a graphic whose skeleton
// stands at `origin` (fractions of its rectangle, from the bottom-left),
// `scale` reference units per skeleton unit. Drawn in the UI pass in the
// element's place, tinted by its colour and canvas-group alpha, mirrored by a
// negative x scale (the element's z rotation is not applied). It takes no
// pointer hits unless raycastTarget is set.
//
//   auto preview = object->AddComponent<SkeletonGraphic>();
//   preview->Load("Skeletons/humanoid", record.skin_name);
//   preview->state().SetAnimation("idle_1_1", true);

#include <string_view>

#include "engine/anim/skeleton_binding.h"
#include "engine/anim/skeleton_drawer.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/ui/graphic.h"

namespace engine::anim {

class SkeletonGraphic : public Graphic {
 public:
  SkeletonGraphic() { raycastTarget = false; }

  Vector2 origin{0.5f, 0.0f};  ///< where the skeleton's root stands in the rectangle
  float scale = 1.0f;          ///< reference units per skeleton unit

  /// As SkeletonAnimation::Load.
  bool Load(std::string_view path, std::string_view skin = {}) { return instance_.Load(path, skin); }
  [[nodiscard]] bool valid() const { return instance_->valid(); }
  [[nodiscard]] Skeleton& skeleton() { return instance_->skeleton(); }
  [[nodiscard]] AnimationState& state() { return instance_->state(); }
  [[nodiscard]] SkeletonInstance& instance() { return *instance_; }

  /// Skeleton space to output pixels for an element drawn at `rect` (output pixels).
  [[nodiscard]] Affine SkeletonToOutput(const UiDrawItem& item, const Rect& rect) const;
  void DrawCustom(render::RenderDevice& device, const UiDrawItem& item, const Rect& rect) override;

 protected:
  void OnEnable() override { instance_.Enable(); }
  void OnDisable() override { instance_.Disable(); }
  void OnDestroy() override { instance_.Destroy(); }

 private:
  SkeletonBinding instance_;
  SkeletonDrawer drawer_;
};

}  // namespace engine::anim
