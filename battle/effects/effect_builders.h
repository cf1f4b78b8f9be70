/*
 * Declares one builder per effect, all with the same shape: a parent transform goes in and a
 * freshly built root object comes out. RegisterEffectTemplates passes them to engine::Resources as
 * template builders, so a changed signature must still fit there. Sparks and dust carry a timed
 * self-removal; the auras, the beam pieces and Ghost carry none.
 */
#pragma once
// Builders of the short bursts: hit and block sparks, muzzle flash, counter burst.
// Each plays its frames once and returns itself to the pool.

#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace fighter::effect_builders {

engine::Ref<engine::GameObject> HitSparkSmall(engine::Transform* parent);
engine::Ref<engine::GameObject> HitSparkBig(engine::Transform* parent);
// Uses the same sheet as HitSparkBeam, BlockSpark and KiBlastFlash; size, duration and the added
// ring or glow tell them apart.
engine::Ref<engine::GameObject> HitSparkKi(engine::Transform* parent);
engine::Ref<engine::GameObject> HitSparkBeam(engine::Transform* parent);
engine::Ref<engine::GameObject> HitSparkCounter(engine::Transform* parent);
engine::Ref<engine::GameObject> BlockSpark(engine::Transform* parent);
engine::Ref<engine::GameObject> KiBlastFlash(engine::Transform* parent);
engine::Ref<engine::GameObject> CounterBurst(engine::Transform* parent);

// ---- dust (effect_dust.cpp)
engine::Ref<engine::GameObject> DustMove(engine::Transform* parent);
engine::Ref<engine::GameObject> SmokeMove(engine::Transform* parent);
engine::Ref<engine::GameObject> DustJump(engine::Transform* parent);
engine::Ref<engine::GameObject> GroundSmash(engine::Transform* parent);

// ---- auras (effect_auras.cpp)
engine::Ref<engine::GameObject> AuraCharge(engine::Transform* parent);
// A still sprite without a flip book, unlike AuraChargeGround2.
engine::Ref<engine::GameObject> AuraChargeGround1(engine::Transform* parent);
engine::Ref<engine::GameObject> AuraChargeGround2(engine::Transform* parent);
engine::Ref<engine::GameObject> AuraTransform(engine::Transform* parent);
engine::Ref<engine::GameObject> AuraSuper(engine::Transform* parent);
engine::Ref<engine::GameObject> BeamAura(engine::Transform* parent);
engine::Ref<engine::GameObject> BeamCharge(engine::Transform* parent);
// Starts at alpha 0, so it shows nothing until its colour is changed.
engine::Ref<engine::GameObject> Ghost(engine::Transform* parent);

}  // namespace fighter::effect_builders
