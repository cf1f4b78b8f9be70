#pragma once
// Spawn and despawn notifications. A component that also derives from
// PoolListener hears when its instance is taken from a pool and when it is
// returned, wherever it sits in the instance's hierarchy (active components
// only, in hierarchy order, depth first).
//
//   struct AutoDestroy : engine::Component, engine::PoolListener {
//     float lifeTime = 1.0f;
//     void OnSpawned(engine::SpawnPool& pool, const engine::SpawnHandle& spawn) override {
//       pool.Despawn(spawn, lifeTime);   // bound to this spawn only
//     }
//   };
//
// When they run: OnSpawned after the instance is active again (its OnEnable
// has run), before Spawn returns. OnDespawned while the instance is still
// active, before its OnDisable; the spawn has already ended, so despawning it
// again from here does nothing, and the instance is not handed out again
// until the notifications are over.

namespace engine {

class SpawnPool;
class SpawnHandle;

class PoolListener {
 public:
  virtual ~PoolListener() = default;
  virtual void OnSpawned(SpawnPool& /*pool*/, const SpawnHandle& /*spawn*/) {}
  virtual void OnDespawned(SpawnPool& /*pool*/) {}
};

}  // namespace engine
