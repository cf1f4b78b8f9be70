#pragma once
// The engine's animation system: owns the skeletons' AnimationSystem and
// steps it in the Animation phase (after routines, before tweens and
// LateUpdate) with the frame's scaled time, so a paused game freezes them.

#include "engine/anim/animation_system.h"
#include "engine/core/connection.h"

namespace engine::anim {

class AnimationPhase {
 public:
  explicit AnimationPhase(Engine& engine);
  AnimationPhase(const AnimationPhase&) = delete;
  AnimationPhase& operator=(const AnimationPhase&) = delete;

  [[nodiscard]] AnimationSystem& system() { return system_; }

 private:
  AnimationSystem system_;
  Connection hook_;
};

}  // namespace engine::anim
