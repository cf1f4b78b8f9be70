#include "engine/anim/skeleton_graphic.h"

#include "engine/anim/animation_system.h"
#include "engine/core/engine.h"
#include "engine/ui/ui_layout.h"

namespace engine::anim {

bool SkeletonGraphic::Load(std::string_view path, std::string_view skin) {
  if (!instance_->Load(path)) return false;
  if (!skin.empty() && !instance_->skeleton().SetSkin(skin)) return false;
  return true;
}

Affine SkeletonGraphic::SkeletonToOutput(const UiDrawItem& item, const Rect& rect) const {
  // Output y runs down; the skeleton's runs up.
  const float k = scale * item.pixelScale;
  const Vector2 at{rect.x + origin.x * rect.width, rect.y + (1.0f - origin.y) * rect.height};
  return Affine::FromAxes(at, {item.flipX ? -k : k, 0.0f}, {0.0f, item.flipY ? k : -k});
}

void SkeletonGraphic::DrawCustom(render::RenderDevice& device, const UiDrawItem& item, const Rect& rect) {
  if (!valid()) return;
  drawer_.Draw(device, instance_->skeleton(), SkeletonToOutput(item, rect), item.color);
}

void SkeletonGraphic::OnEnable() {
  system_ = &AnimationSystem::Of(Engine::Current());
  system_->Add(instance_);
}

void SkeletonGraphic::OnDisable() {
  if (system_ != nullptr) system_->Remove(*instance_);
  system_ = nullptr;
}

void SkeletonGraphic::OnDestroy() {
  OnDisable();
  // A listener may be destroying this from inside the state's own step: stop its events there.
  if (instance_->valid()) instance_->state().ClearTrack();
}

}  // namespace engine::anim
