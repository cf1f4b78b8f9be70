/*
 * Schedules an effect's return when it is spawned, so no per-frame countdown is kept here.
 */
#include "battle/effects/auto_destroy_fx.h"

#include "engine/core/game_object.h"
#include "engine/pool/spawn_pool.h"

namespace fighter {

void AutoDestroyFX::OnSpawned(engine::SpawnPool& pool, const engine::SpawnHandle& spawn) {
  pool.Despawn(spawn, lifeTime);
}

}  // namespace fighter
