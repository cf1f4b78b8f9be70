#pragma once
// A headless engine with a physics world made by the test itself (the
// engine's declared one takes its place once the schedule declares it), and
// a helper to place boxes.

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_world.h"
#include "tests/support/headless_engine.h"

namespace testsupport {

class PhysicsTest : public HeadlessEngineTest {
 protected:
  struct BoxSpec {
    std::string name;
    engine::Vector2 position;
    engine::Vector2 size{20.0f, 20.0f};
    float angle = 0.0f;
    int layer = 0;
    engine::Transform* parent = nullptr;
  };

  /// A new object with one collider of `spec.size`, placed by its transform.
  engine::Ref<engine::BoxCollider2D> Box(const BoxSpec& spec) {
    auto object = engine::GameObject::Create(spec.name, spec.parent);
    object->transform().localPosition = {spec.position.x, spec.position.y, 0.0f};
    object->transform().localRotationZ = spec.angle;
    object->SetLayer(spec.layer);
    auto collider = object->AddComponent<engine::BoxCollider2D>();
    collider->size = spec.size;
    return collider;
  }

  static std::string NameOf(const engine::Ref<engine::BoxCollider2D>& collider) {
    return collider ? collider->gameObject().name() : std::string("none");
  }

  engine::PhysicsWorld physics{engine()};
};

}  // namespace testsupport
