#pragma once
// A box on a game object that the physics world's queries can hit. There is
// no dynamics: a collider never moves anything and nothing moves it; it
// follows its object's transform (position, z-rotation, signed scale, its
// parents') whenever the world syncs (see physics_world.h).
//
//   auto body = fighter->AddComponent<engine::BoxCollider2D>();
//   body->size = {40, 90};          // local units, scaled by the transform
//   body->offset = {0, 45};         // box centre in the object's local space
//   body->isTrigger = true;         // still hit by queries unless they leave triggers out
//
// A collider is hit only while it is enabled and its object is active in the
// hierarchy. A box with a zero width or height is never hit. Layer and tag
// are those of the object.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class PhysicsWorld;

class BoxCollider2D : public Component {
 public:
  // ---- shape (read by the world at each sync)
  Vector2 size{1.0f, 1.0f};  ///< width and height in the object's local units
  Vector2 offset;            ///< the box's centre in the object's local space
  bool isTrigger = false;    ///< a query leaves it out when its filter says hitTriggers = false

  // ---- the object's filters
  /// The object's layer (0..31), what a LayerMask selects.
  [[nodiscard]] int layer() const;
  /// The object's tag.
  [[nodiscard]] const std::string& tag() const;
  [[nodiscard]] bool CompareTag(std::string_view tag) const;

  /// The world this collider is registered with; nullptr when none was running.
  [[nodiscard]] PhysicsWorld* world() const { return world_; }
  /// Registration order in its world: ties between hits go to the lower one.
  [[nodiscard]] std::uint64_t creationOrder() const { return creationOrder_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;  // cleared by the world when it ends first
  std::uint64_t creationOrder_ = 0;
};

}  // namespace engine
