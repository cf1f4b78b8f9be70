/*
 * Keeps the shared list of instances without duplicates and steps it by index, with Remove only
 * blanking entries while a Tick runs so that positions stay put.
 */
#include "engine/anim/skeleton_registry.h"

#include <algorithm>

#include "engine/anim/skeleton_instance.h"

namespace engine::anim {

void SkeletonRegistry::Add(std::shared_ptr<SkeletonInstance> instance) {
  if (instance == nullptr) return;
  if (std::find(instances_.begin(), instances_.end(), instance) == instances_.end()) {
    instances_.push_back(std::move(instance));
  }
}

void SkeletonRegistry::Remove(const SkeletonInstance& instance) {
  const auto it = std::find_if(instances_.begin(), instances_.end(),
                               [&](const auto& registered) { return registered.get() == &instance; });
  if (it == instances_.end()) return;
  if (ticking_ > 0) {
    *it = nullptr;  // compacted when the tick ends
  } else {
    instances_.erase(it);
  }
}

std::size_t SkeletonRegistry::size() const {
  return static_cast<std::size_t>(
      std::count_if(instances_.begin(), instances_.end(), [](const auto& i) { return i != nullptr; }));
}

void SkeletonRegistry::Tick(float scaledDelta) {
  ++ticking_;
  // Fixed up front, and indexed instead of iterated, because a listener's Add may grow and
  // reallocate the vector.
  const std::size_t count = instances_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (const auto instance = instances_[i]) instance->Tick(scaledDelta);  // a copy: see the header
  }
  // A counter, so a nested Tick leaves compacting to the outermost one, whose index would
  // otherwise skip entries.
  if (--ticking_ == 0) std::erase(instances_, nullptr);
}

}  // namespace engine::anim
