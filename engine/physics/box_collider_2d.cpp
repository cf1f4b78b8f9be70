/*
 * Registers the collider with the physics world when it awakes, takes it out when it is destroyed,
 * and reads layer and tag from its game object.
 */
#include "engine/physics/box_collider_2d.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_system.h"

namespace engine {

int BoxCollider2D::layer() const { return gameObject().layer(); }

const std::string& BoxCollider2D::tag() const { return gameObject().tag(); }

bool BoxCollider2D::CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

void BoxCollider2D::Awake() {
  if (auto* physics = Engine::Current().FindService<PhysicsSystem>()) {
    physics->world().Add(*this);
  } else {
    Log::Warning("[Physics] No physics world: the collider on " + gameObject().name() +
                 " is not hit until a world is made");
  }
}

void BoxCollider2D::OnDestroy() {
  // world_ is null when no world was found in Awake or when the world ended first.
  if (world_ != nullptr) world_->Remove(*this);
}

}  // namespace engine
