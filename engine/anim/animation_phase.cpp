#include "engine/anim/animation_phase.h"

#include "engine/core/engine.h"

namespace engine::anim {

AnimationPhase::AnimationPhase(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(FramePhase::Tweens, [this] { system_.Tick(static_cast<float>(engine_.time().deltaTime)); });
}

AnimationPhase::~AnimationPhase() { engine_.RemoveHook(hook_); }

AnimationSystem& AnimationSystem::Of(Engine& engine) { return engine.Service<AnimationPhase>().system(); }

}  // namespace engine::anim
