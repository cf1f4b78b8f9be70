#pragma once
// Plugs the animation system into today's engine: an engine service that owns
// the system and steps it from the Tweens hook (after routines, before
// LateUpdate) with the scaled delta. When the engine declares its systems and
// phases at creation, this file goes and the system is declared instead:
//
//   phases: … routines, animation: [](Engine& e) { e.Service<anim::AnimationSystem>()
//                                       .Tick(static_cast<float>(e.time().deltaTime)); }, tweens …
//
// and AnimationSystem::Of returns that service.

#include "engine/anim/animation_system.h"

namespace engine::anim {

class AnimationPhase {
 public:
  explicit AnimationPhase(Engine& engine);
  ~AnimationPhase();
  AnimationPhase(const AnimationPhase&) = delete;
  AnimationPhase& operator=(const AnimationPhase&) = delete;

  [[nodiscard]] AnimationSystem& system() { return system_; }

 private:
  Engine& engine_;
  AnimationSystem system_;
  int hook_ = 0;
};

}  // namespace engine::anim
