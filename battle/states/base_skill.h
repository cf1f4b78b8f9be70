#pragma once
// The base of every spawned skill object (KI blast, counter projectile,
// beam): a component on the skill's template, spawned from the effect pool
// by a fighter's state and then started with its owner.
//
// Targets: StartSkill makes targetMask the skill object's own layer plus the
// owner's opMask, so a skill touches other skills on its layer and the
// opponent's hurtboxes. Skills deliver hits straight to the victim's OnGetHit.

#include "engine/core/component.h"
#include "engine/physics/layer_mask.h"
#include "engine/pool/pool_listener.h"
#include "engine/pool/spawn_handle.h"

namespace engine {
class SpawnPool;
}

namespace fighter {

class FighterControl;

class BaseSkill : public engine::Component, public engine::PoolListener {
 public:
  engine::LayerMask targetMask;
  FighterControl* owner = nullptr;  ///< the fighter that launched it; cleared when it returns to the pool

  // ---- slot order
  virtual void StartSkill(FighterControl& skillOwner);
  /// The owner's clash push (the beam).
  virtual void OwnerPushSpeed(float /*speed*/) {}
  /// The opposing beam's push this frame.
  virtual void OppenentPushSpeed(float /*speed*/) {}
  /// The opponent lies ahead of this skill (the beam's look-ahead).
  [[nodiscard]] virtual bool CanHitOppenent() { return false; }
  /// Something struck this skill: it goes.
  virtual void GetDestroy() {}

  // ---- pool
  void OnSpawned(engine::SpawnPool& pool, const engine::SpawnHandle& spawn) override;
  /// True while this spawn is out of the pool.
  [[nodiscard]] bool IsSpawned() const { return spawn_.IsSpawned(); }

 protected:
  /// Returns this spawn to its pool now (a later spawn of the same instance is not touched).
  void DespawnSelf();
  engine::Ref<engine::SpawnPool> spawnPool;
  engine::SpawnHandle spawn_;
};

}  // namespace fighter
