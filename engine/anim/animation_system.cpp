#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/anim/skeleton_instance.h"

namespace engine::anim {

void AnimationSystem::Add(SkeletonInstance& instance) {
  if (std::find(instances_.begin(), instances_.end(), &instance) == instances_.end()) {
    instances_.push_back(&instance);
  }
}

void AnimationSystem::Remove(SkeletonInstance& instance) {
  const auto it = std::find(instances_.begin(), instances_.end(), &instance);
  if (it == instances_.end()) return;
  if (ticking_ > 0) {
    *it = nullptr;  // compacted when the tick ends
  } else {
    instances_.erase(it);
  }
}

std::size_t AnimationSystem::size() const {
  return static_cast<std::size_t>(std::count_if(instances_.begin(), instances_.end(),
                                                [](const SkeletonInstance* i) { return i != nullptr; }));
}

void AnimationSystem::Tick(float scaledDelta) {
  ++ticking_;
  const std::size_t count = instances_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (SkeletonInstance* instance = instances_[i]) instance->Tick(scaledDelta);
  }
  if (--ticking_ == 0) std::erase(instances_, nullptr);
}

}  // namespace engine::anim
