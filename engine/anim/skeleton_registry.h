#pragma once
// The registry of enabled skeletons, stepped once per frame (the update-method
// pattern): the animation system (animation_system.h) calls Tick with the
// scaled frame delta in the engine's animation phase, after routines and before late updates, so what Update and
// routines asked for (SetAnimation) shows in the same frame, and a paused game
// (time scale 0, delta 0) freezes every skeleton.
//
// Components register their instance while enabled. The system shares it
// only so that one destroyed by a listener during its own step lives until
// that step returns. An instance added during Tick waits for the next one;
// one removed during Tick is not stepped again.

#include <cstddef>
#include <memory>
#include <vector>

namespace engine::anim {

class SkeletonInstance;

class SkeletonRegistry {
 public:
  SkeletonRegistry() = default;
  SkeletonRegistry(const SkeletonRegistry&) = delete;
  SkeletonRegistry& operator=(const SkeletonRegistry&) = delete;

  void Add(std::shared_ptr<SkeletonInstance> instance);
  void Remove(const SkeletonInstance& instance);
  [[nodiscard]] std::size_t size() const;

  /// One frame for every registered instance, in registration order.
  void Tick(float scaledDelta);

 private:
  std::vector<std::shared_ptr<SkeletonInstance>> instances_;  // null = removed during a Tick
  int ticking_ = 0;
};

}  // namespace engine::anim
