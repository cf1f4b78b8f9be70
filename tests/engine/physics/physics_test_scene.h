#pragma once
// A headless engine with a physics world, and a helper to place boxes. The
// world is the engine's own when its schedule declares one; otherwise the
// fixture makes one and binds it to the engine.

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "tests/support/headless_engine.h"

namespace testsupport {

inline constexpr float kHalfDiagonal = 14.1421356f;  // of a 20-unit box turned 45 degrees

class PhysicsTest : public HeadlessEngineTest {
 protected:
  struct BoxPlacement {
    std::string name;
    engine::Vector2 position;
    engine::Vector2 size{20.0f, 20.0f};
    float angle = 0.0f;
    int layer = 0;
    engine::Transform* parent = nullptr;
  };

  /// A new object with one collider of `place.size`, placed by its transform.
  engine::Ref<engine::BoxCollider2D> Box(const BoxPlacement& place) {
    auto object = engine::GameObject::Create(place.name, place.parent);
    object->transform().localPosition = {place.position.x, place.position.y, 0.0f};
    object->transform().localRotationZ = place.angle;
    object->SetLayer(place.layer);
    auto collider = object->AddComponent<engine::BoxCollider2D>();
    collider->size = place.size;
    return collider;
  }

  static std::string NameOf(const engine::Ref<engine::BoxCollider2D>& collider) {
    return collider ? collider->gameObject().name() : std::string("none");
  }

  /// The engine's world, in its physics system.
  engine::PhysicsWorld& EngineWorld() { return engine().Service<engine::PhysicsSystem>().world(); }

  engine::PhysicsWorld& physics = EngineWorld();
};

}  // namespace testsupport
