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

#include <memory>
#include <string_view>

#include "engine/anim/skeleton_drawer.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/ui/graphic.h"

namespace engine::anim {

class AnimationSystem;

class SkeletonGraphic : public Graphic {
 public:
  SkeletonGraphic() { raycastTarget = false; }

  Vector2 origin{0.5f, 0.0f};  ///< where the skeleton's root stands in the rectangle
  float scale = 1.0f;          ///< reference units per skeleton unit

  /// As SkeletonAnimation::Load.
  bool Load(std::string_view path, std::string_view skin = {});
  [[nodiscard]] bool valid() const { return instance_->valid(); }
  [[nodiscard]] Skeleton& skeleton() { return instance_->skeleton(); }
  [[nodiscard]] AnimationState& state() { return instance_->state(); }
  [[nodiscard]] SkeletonInstance& instance() { return *instance_; }

  /// Skeleton space to output pixels for an element drawn at `rect` (output pixels).
  [[nodiscard]] Affine SkeletonToOutput(const UiDrawItem& item, const Rect& rect) const;
  void DrawCustom(render::RenderDevice& device, const UiDrawItem& item, const Rect& rect) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<SkeletonInstance> instance_ = std::make_shared<SkeletonInstance>();
  SkeletonDrawer drawer_;
  AnimationSystem* system_ = nullptr;
};

}  // namespace engine::anim
