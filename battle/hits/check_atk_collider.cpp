#include "battle/hits/check_atk_collider.h"

#include <cmath>

#include "battle/hits/hitbox_area.h"
#include "battle/states/fighter_control.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"

namespace fighter {

void CheckAtkCollider::Update() {
  if (isChecked || parent == nullptr) return;

  auto* physicsSystem = engine::Engine::Current().FindService<engine::PhysicsSystem>();
  engine::PhysicsWorld* physics = physicsSystem != nullptr ? &physicsSystem->world() : nullptr;
  const auto collider = gameObject().GetComponent<engine::BoxCollider2D>();
  if (physics == nullptr || !collider) return;
  const engine::Transform& t = transform();
  const engine::Vector3 scale = t.lossyScale();
  const engine::Vector3 centre = t.TransformPoint({collider->offset.x, collider->offset.y, 0.0f});
  const engine::Vector2 size{collider->size.x * std::abs(scale.x), collider->size.y * std::abs(scale.y)};
  // The template sets the fighter's opMask after the parts are on: use it when none is given here.
  const engine::LayerMask mask = opMask == engine::LayerMask::Nothing() ? parent->opMask : opMask;
  auto lease = hits_.Take();  // the hit runs other code: the list is on loan while it is dealt
  std::vector<engine::OverlapHit>& hits = *lease;
  physics->OverlapBox({centre.x, centre.y}, size, t.rotationZ(), {.mask = mask, .ignore = collider.get()}, hits);
  // Only the opponent's own hurtbox takes the hit: one whose fighter is no longer hittable (the end
  // of the fight) or any other collider on those layers (a blast, a wall) deals nothing and
  // spends nothing.
  for (const engine::OverlapHit& h : hits) {
    const auto area = h.collider->gameObject().GetComponent<HitboxArea>();
    if (!area || area->parent == nullptr || area->parent != parent->opponentControl()) continue;
    isChecked = true;
    parent->hitOpponent({h.point.x, h.point.y, 0.0f});
    return;
  }
}

}  // namespace fighter
