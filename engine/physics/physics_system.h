#pragma once
// The engine's collider system: owns the physics world of its engine and syncs
// every collider with its transform in the Physics phase, before Update runs
// the frame's queries. Queries still sync on their own by default, so a body
// moved during Update is seen where it is.

#include "engine/core/connection.h"
#include "engine/physics/physics_world.h"

namespace engine {

class Engine;

class PhysicsSystem {
 public:
  explicit PhysicsSystem(Engine& engine);
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  [[nodiscard]] PhysicsWorld& world() { return world_; }

 private:
  PhysicsWorld world_;
  Connection syncHook_;
};

}  // namespace engine
