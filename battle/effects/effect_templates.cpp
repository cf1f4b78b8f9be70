/*
 * Ties each effect path to the function that builds it. Nothing is built during registration; only
 * the builders are handed over, for engine::Resources to call with a parent transform. A new
 * effect therefore needs both a path constant and an entry here.
 */
#include "battle/effects/effect_templates.h"

#include <string>

#include "battle/effects/effect_builders.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"

namespace fighter::effect_templates {

void RegisterEffectTemplates() {
  using engine::Transform;
  namespace b = effect_builders;
  const auto add = [](std::string_view path, engine::Resources::TemplateBuilder builder) {
    engine::Resources::RegisterTemplate(std::string(path), std::move(builder));
  };
  add(kHitSparkSmall, b::HitSparkSmall);
  add(kHitSparkBig, b::HitSparkBig);
  add(kHitSparkKi, b::HitSparkKi);
  add(kHitSparkBeam, b::HitSparkBeam);
  add(kHitSparkCounter, b::HitSparkCounter);
  // BuildKiBlastBody takes a second argument, so a lambda fixes it to fit the one-parameter
  // builder: false gives the KiBlast name and colours, true those of CounterKi.
  add(kKiBlast, [](Transform* parent) { return BuildKiBlastBody(parent, false); });
  add(kCounterKi, [](Transform* parent) { return BuildKiBlastBody(parent, true); });
  add(kBeam, BuildBeamBody);
  add(kKiBlastFlash, b::KiBlastFlash);
  add(kCounterBurst, b::CounterBurst);
  add(kBeamCharge, b::BeamCharge);
  add(kBeamAura, b::BeamAura);
  add(kGhost, b::Ghost);
  add(kAuraCharge, b::AuraCharge);
  add(kAuraChargeGround1, b::AuraChargeGround1);
  add(kAuraChargeGround2, b::AuraChargeGround2);
  add(kAuraTransform, b::AuraTransform);
  add(kAuraSuper, b::AuraSuper);
  add(kDustJump, b::DustJump);
  add(kDustMove, b::DustMove);
  add(kSmokeMove, b::SmokeMove);
  add(kGroundSmash, b::GroundSmash);
  add(kBlockSpark, b::BlockSpark);
}

}  // namespace fighter::effect_templates
