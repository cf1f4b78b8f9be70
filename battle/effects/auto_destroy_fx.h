#pragma once
// On an effect template: each spawn returns itself to its pool after lifeTime
// seconds of game time (that spawn only; a reuse is not cut short).

#include "engine/core/component.h"
#include "engine/pool/pool_listener.h"

namespace fighter {

class AutoDestroyFX : public engine::Component, public engine::PoolListener {
 public:
  float lifeTime = 1.0f;

  void OnSpawned(engine::SpawnPool& pool, const engine::SpawnHandle& spawn) override;
};

}  // namespace fighter
