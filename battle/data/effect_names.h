#pragma once
// Every effect template the fighters name, as resource paths: the one list
// the fighter data is checked against and the effects register their
// builders under (engine::Resources::RegisterTemplate). Add a template here
// before any CharacterInfo file or fighter template names it.

#include <algorithm>
#include <array>
#include <string_view>

namespace fighter::effect_names {

// ---- hit sparks (HitData.hitFx)
inline constexpr std::string_view kHitSparkSmall = "Effects/HitSpark_Small";
inline constexpr std::string_view kHitSparkBig = "Effects/HitSpark_Big";
inline constexpr std::string_view kHitSparkKi = "Effects/HitSpark_Ki";
inline constexpr std::string_view kHitSparkBeam = "Effects/HitSpark_Beam";
inline constexpr std::string_view kHitSparkCounter = "Effects/HitSpark_Counter";

// ---- skills (Projectile.prefab)
inline constexpr std::string_view kKiBlast = "Effects/KiBlast";      ///< carries KiBlast, tag "KI_BLAST"
inline constexpr std::string_view kCounterKi = "Effects/CounterKi";  ///< carries CounterKi, tag "KI_BLAST"
inline constexpr std::string_view kBeam = "Effects/Beam";            ///< carries Vorpel, tag "KI_BEAM"

// ---- state particles (ParticleEffect.prefab)
inline constexpr std::string_view kKiBlastFlash = "Effects/KiBlast_Flash";
inline constexpr std::string_view kCounterBurst = "Effects/Counter_Burst";
inline constexpr std::string_view kBeamCharge = "Effects/Beam_Charge";
inline constexpr std::string_view kBeamAura = "Effects/Beam_Aura";

// ---- the fighter template's own (FighterEffectSpam, GhostEffect)
inline constexpr std::string_view kGhost = "Effects/Ghost";
inline constexpr std::string_view kAuraCharge = "Effects/Aura_Charge";
inline constexpr std::string_view kAuraChargeGround1 = "Effects/Aura_ChargeGround_1";
inline constexpr std::string_view kAuraChargeGround2 = "Effects/Aura_ChargeGround_2";
inline constexpr std::string_view kAuraTransform = "Effects/Aura_Transform";
inline constexpr std::string_view kAuraSuper = "Effects/Aura_Super";
inline constexpr std::string_view kDustJump = "Effects/Dust_Jump";
inline constexpr std::string_view kDustMove = "Effects/Dust_Move";
inline constexpr std::string_view kSmokeMove = "Effects/Smoke_Move";
inline constexpr std::string_view kGroundSmash = "Effects/Ground_Smash";
inline constexpr std::string_view kBlockSpark = "Effects/Block_Spark";

inline constexpr std::array kAll = {
    kHitSparkSmall, kHitSparkBig, kHitSparkKi,        kHitSparkBeam,      kHitSparkCounter, kKiBlast,
    kCounterKi,     kBeam,        kKiBlastFlash,      kCounterBurst,      kBeamCharge,      kBeamAura,
    kGhost,         kAuraCharge,  kAuraChargeGround1, kAuraChargeGround2, kAuraTransform,   kAuraSuper,
    kDustJump,      kDustMove,    kSmokeMove,         kGroundSmash,       kBlockSpark,
};

/// True when `path` is one of the templates above.
[[nodiscard]] inline bool IsKnown(std::string_view path) {
  return std::find(kAll.begin(), kAll.end(), path) != kAll.end();
}

}  // namespace fighter::effect_names
