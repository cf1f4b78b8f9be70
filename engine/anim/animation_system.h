#pragma once
// The engine's animation system: owns the registry of enabled skeletons and
// steps it in the Animation phase (after routines, before tweens and
// LateUpdate) with the frame's scaled time, so a paused game freezes them.
// Reached as engine.Service<anim::AnimationSystem>().

#include "engine/anim/skeleton_registry.h"
#include "engine/core/connection.h"

namespace engine {
class Engine;
}

namespace engine::anim {

class AnimationSystem {
 public:
  explicit AnimationSystem(Engine& engine);
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;

  /// The skeletons it steps.
  [[nodiscard]] SkeletonRegistry& skeletons() { return skeletons_; }

 private:
  SkeletonRegistry skeletons_;
  Connection hook_;
};

}  // namespace engine::anim
