/*
 * Ties a spawned skill object to its pool and its fighter: OnSpawned stores the pool and handle,
 * StartSkill sets owner and targets, and DespawnSelf hands the object back.
 */
#include "battle/states/base_skill.h"

#include "battle/states/fighter_control.h"
#include "engine/core/game_object.h"
#include "engine/pool/spawn_pool.h"

namespace fighter {

void BaseSkill::StartSkill(FighterControl& skillOwner) {
  owner = &skillOwner;
  targetMask = engine::LayerMask::Of(gameObject().layer()) | skillOwner.opMask;
}

void BaseSkill::OnSpawned(engine::SpawnPool& pool, const engine::SpawnHandle& spawn) {
  spawnPool = pool.self<engine::SpawnPool>();
  spawn_ = spawn;
}

void BaseSkill::DespawnSelf() {
  // Does nothing when the pool is gone or this spawn has already been returned.
  if (engine::SpawnPool* pool = spawnPool.get(); pool != nullptr && spawn_.IsSpawned()) pool->Despawn(spawn_);
}

}  // namespace fighter
