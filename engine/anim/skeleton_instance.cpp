#include "engine/anim/skeleton_instance.h"

#include "engine/anim/skeleton_loader.h"
#include "engine/core/log.h"

namespace engine::anim {

bool SkeletonInstance::Load(std::string_view path) {
  auto data = LoadSkeletonData(path);
  if (!data) {
    Log::Error(data.error());
    skeleton_.reset();
    state_.reset();
    return false;
  }
  Use(std::move(data).value());
  return true;
}

void SkeletonInstance::Use(std::shared_ptr<const SkeletonData> data) {
  skeleton_.emplace(data);
  state_.emplace(std::move(data));
}

void SkeletonInstance::Tick(float scaledDelta) {
  if (!valid()) return;
  state_->Update(scaledDelta * timeScale);
  // A listener may have cleared this instance (a reload from inside an event).
  if (!valid()) return;
  state_->Apply(*skeleton_);
  skeleton_->UpdateWorldTransform();
}

}  // namespace engine::anim
