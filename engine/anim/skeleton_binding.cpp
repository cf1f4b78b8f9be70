#include "engine/anim/skeleton_binding.h"

#include "engine/anim/animation_system.h"
#include "engine/core/engine.h"

namespace engine::anim {

bool SkeletonBinding::Load(std::string_view path, std::string_view skin) {
  if (!instance_->Load(path)) return false;
  if (!skin.empty() && !instance_->skeleton().SetSkin(skin)) return false;
  return true;
}

void SkeletonBinding::Enable() {
  registry_ = &Engine::Current().Service<AnimationSystem>().skeletons();
  registry_->Add(instance_);
}

void SkeletonBinding::Disable() {
  if (registry_ != nullptr) registry_->Remove(*instance_);
  registry_ = nullptr;
}

void SkeletonBinding::Destroy() {
  Disable();
  // A listener may be destroying the owner from inside the state's own step: stop its events there.
  if (instance_->valid()) instance_->state().ClearTrack();
}

}  // namespace engine::anim
