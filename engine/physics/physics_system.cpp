/*
 * Builds the collider world and syncs it from a Physics phase hook.
 */
#include "engine/physics/physics_system.h"

#include "engine/core/engine.h"

namespace engine {

PhysicsSystem::PhysicsSystem(Engine& engine) : world_(engine) {
  syncHook_ = engine.AddHook(FramePhase::Physics, [this] { world_.Sync(); });
}

}  // namespace engine
