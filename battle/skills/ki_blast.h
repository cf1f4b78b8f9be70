#pragma once
// The KI blast (tag "KI_BLAST"): flies straight along its right vector,
// ray-tests each frame's step against its targets and strikes the first
// thing it meets: another blast (both vanish), a hurtbox (the victim's
// OnGetHit) or anything else on its layers (a wall: spark, no damage).
//
// Frames of one spawn (frame s = taken from the pool):
//   s     isCollider = false; the pool will return this spawn after lifeTime seconds
//   s     StartSkill(owner): targets, hitData = the owner's NORMAL_MOVE hit
//   s+1.. step = right * moveSpeed * dt; ray over the step; struck: despawned, else moved by the step
//   end   returned to the pool: the owner's hit spark at the blast when it struck something
// The lifetime despawn is bound to its own spawn: an instance reused by a
// later spawn is not returned early by the earlier spawn's timer.

#include "battle/data/hit_data.h"
#include "battle/states/base_skill.h"
#include "engine/core/math.h"

namespace fighter {

class KiBlast : public BaseSkill {
 public:
  float moveSpeed = 500.0f;
  float lifeTime = 5.0f;
  bool isCollider = false;           ///< it struck something
  const HitData* hitData = nullptr;  ///< the owner's hit; none when the owner lacks it

  void StartSkill(FighterControl& skillOwner) override;
  void GetDestroy() override { DespawnSelf(); }
  void OnSpawned(engine::SpawnPool& pool, const engine::SpawnHandle& spawn) override;
  void OnDespawned(engine::SpawnPool& pool) override;

 protected:
  /// Which of the owner's hits it carries.
  [[nodiscard]] virtual HitDataIndexName HitIndex() const { return HitDataIndexName::NORMAL_MOVE; }
  void Update() override;

 private:
  /// True when the step struck something (and this blast was despawned).
  bool HitTest(engine::Vector2 step);
};

/// The counter's projectile: a KI blast carrying the owner's COUNTER_ATK hit.
class CounterKi final : public KiBlast {
 protected:
  [[nodiscard]] HitDataIndexName HitIndex() const override { return HitDataIndexName::COUNTER_ATK; }
};

}  // namespace fighter
