/*
 * Steps the registry in the Animation phase, passing the frame's deltaTime narrowed to float.
 */
#include "engine/anim/animation_system.h"

#include "engine/core/engine.h"

namespace engine::anim {

AnimationSystem::AnimationSystem(Engine& engine) {
  hook_ = engine.AddHook(FramePhase::Animation,
                         [this, &engine] { skeletons_.Tick(static_cast<float>(engine.time().deltaTime)); });
}

}  // namespace engine::anim
