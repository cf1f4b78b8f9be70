/*
 * Flies a blast straight along its right axis until it strikes something or its lifetime runs out.
 * Spawning books the timed despawn, StartSkill fetches the hit data, and each Update casts a ray
 * over the coming step before taking it. Both endings pass through OnDespawned, which leaves the
 * spark after a strike and clears the object for its next use.
 */
#include "battle/skills/ki_blast.h"

#include <cmath>

#include "battle/hits/hitbox_area.h"
#include "battle/states/fighter_control.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "engine/pool/spawn_pool.h"

namespace fighter {

void KiBlast::OnSpawned(engine::SpawnPool& pool, const engine::SpawnHandle& spawn) {
  BaseSkill::OnSpawned(pool, spawn);
  isCollider = false;
  pool.Despawn(spawn, lifeTime);  // bound to this spawn only
}

void KiBlast::StartSkill(FighterControl& skillOwner) {
  BaseSkill::StartSkill(skillOwner);
  hitData = skillOwner.FindHitChecked(HitIndex(), "a KI blast");
}

void KiBlast::Update() {
  if (owner == nullptr || !IsSpawned()) return;
  engine::Transform& t = transform();
  const engine::Vector3 right = t.right();
  const float distance = moveSpeed * engine::Time::deltaTime();
  const engine::Vector2 step{right.x * distance, right.y * distance};
  // Tested before moving and over the whole step, so a fast blast does not jump across a thin box
  // between two frames. After a strike it has despawned and must not be moved.
  if (HitTest(step)) return;
  t.SetPosition(t.position() + engine::Vector3{step.x, step.y, 0.0f});
}

bool KiBlast::HitTest(engine::Vector2 step) {
  auto* physicsSystem = engine::Engine::Current().FindService<engine::PhysicsSystem>();
  engine::PhysicsWorld* physics = physicsSystem != nullptr ? &physicsSystem->world() : nullptr;
  if (physics == nullptr) return false;
  const float length = std::sqrt(step.x * step.x + step.y * step.y);
  // Written as a negation so that NaN leaves here too. A zero step, as with a deltaTime of 0,
  // would otherwise divide by zero below.
  if (!(length > 0.0f)) return false;
  const engine::Vector3 pos = transform().position();
  const engine::Ref<engine::BoxCollider2D> own = gameObject().GetComponent<engine::BoxCollider2D>();
  // The blast's own box is passed as the one to ignore, since the ray starts at the blast itself.
  const engine::RayHit hit = physics->RayCast({pos.x, pos.y}, {step.x / length, step.y / length}, length,
                                              {.mask = targetMask, .ignore = own.get()});
  if (!hit) return false;
  // Has to be set before DespawnSelf, because OnDespawned reads it to decide on the spark.
  isCollider = true;
  engine::GameObject& struck = hit.collider->gameObject();
  // Two blasts that meet cancel out: the other is destroyed and this one despawns below. A struck
  // object with neither the tag nor a usable HitboxArea still uses up the blast, without a hit.
  if (struck.CompareTag("KI_BLAST")) {
    if (auto other = struck.GetComponent<BaseSkill>()) other->GetDestroy();
  } else if (auto area = struck.GetComponent<HitboxArea>(); area && area->parent != nullptr) {
    // The position passed on is the blast's place before this step, not the point where the ray
    // struck.
    area->parent->OnGetHit(hitData, pos);
  }
  DespawnSelf();
  return true;
}

void KiBlast::OnDespawned(engine::SpawnPool& /*pool*/) {
  // A blast that simply expires leaves no spark.
  if (isCollider && owner != nullptr && hitData != nullptr && !hitData->hitFx.empty()) {
    owner->parts().SpawnPrefab(hitData->hitFx, transform().position(), {1.0f, 0.0f, 0.0f});
  }
  // Cleared only after the spark, which needs all three. With no owner, Update does nothing until
  // the next StartSkill.
  isCollider = false;
  owner = nullptr;
  hitData = nullptr;
}

}  // namespace fighter
