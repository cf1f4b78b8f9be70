/*
 * Assigns each path and offset in one pass and touches neither pool nor scene, so it has to run
 * before the spawner's Init, which reads these paths to build its sub-pools and hidden super
 * auras.
 */
#include "battle/effects/fighter_effect_setup.h"

#include <string>

#include "battle/data/effect_names.h"
#include "battle/effects/fighter_effect_spam.h"
#include "battle/templates/fighter_templates.h"

namespace fighter {

void SetFighterEffectItems(FighterEffectSpam& spam) {
  namespace names = effect_names;
  const float feet = -kBodySize.y * 0.5f;
  spam.ghostPrefab = std::string(names::kGhost);
  // The spawner does not use this offset, nor those of the transform aura and block spark:
  // PlaceAura stands auras at SPRITE, and SpawnBlockFX gets its point from the caller.
  spam.auraPrefab = {std::string(names::kAuraCharge), {}};
  spam.chargeKiGround1Prefab = {std::string(names::kAuraChargeGround1), {0.0f, feet + 1.0f, 0.0f}};
  spam.chargeKiGround2Prefab = {std::string(names::kAuraChargeGround2), {0.0f, feet, 0.0f}};
  spam.tranformAuraPrefab = {std::string(names::kAuraTransform), {}};
  spam.superAuraFx = {std::string(names::kAuraSuper), {0.0f, feet + 4.0f, 0.0f}};
  spam.jumpFXPrefab = {std::string(names::kDustJump), {0.0f, feet, 0.0f}};
  // Stepping forward kicks dust up behind the heels; stepping back, smoke in front of the toes.
  spam.moveFXPrefab = {std::string(names::kDustMove), {-16.0f, feet + 2.0f, 0.0f}};
  spam.smokeFXPrefab = {std::string(names::kSmokeMove), {16.0f, feet + 2.0f, 0.0f}};
  spam.groundSmash = {std::string(names::kGroundSmash), {0.0f, feet, 0.0f}};
  spam.blockFxPrefab = {std::string(names::kBlockSpark), {}};
}

}  // namespace fighter
