#include "engine/anim/animation_phase.h"

#include "engine/core/engine.h"

namespace engine::anim {

AnimationPhase::AnimationPhase(Engine& engine) {
  hook_ = engine.AddHook(FramePhase::Animation,
                         [this, &engine] { system_.Tick(static_cast<float>(engine.time().deltaTime)); });
}

AnimationSystem& AnimationSystem::Of(Engine& engine) { return engine.Service<AnimationPhase>().system(); }

}  // namespace engine::anim
