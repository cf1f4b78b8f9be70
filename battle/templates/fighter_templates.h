#pragma once
// The fighter templates "Characters/PLAYER" and "Characters/AI" (what the
// editor held), built from code:
//
//   PLAYER | AI         <controller>, <effects>, AudioHandle, SkeletonAnimator, FighterMoveController2D,
//                       <ghost>        (layer: the side's body layer)
//     BODY              BoxCollider2D, the body box (kBodySize, centred on the root); the first child
//       SPRITE          SkeletonAnimation "Skeletons/humanoid", feet at the body's bottom, scale 15
//       SHADOW          an ellipse at the feet, shown while grounded
//       HURTBOX         BoxCollider2D trigger on the side's hurtbox layer, <hurtbox>
//       ATK_COLLIDER    BoxCollider2D trigger in front of the chest, side's attack layer, <attack>;
//                       switched off (the animator switches it on at "Hit" events)
//
// The parts in <> belong to the fight code (the controllers, the effect
// spawner, the after-image, HitboxArea, CheckAtkCollider): the game passes
// them in as FighterTemplateParts when it registers the templates. The
// controller is added first, before the children exist, so the animator and
// the hurtbox find it; the root components come after the children, so the
// animator and the mover find theirs. Masks are set on the BaseCharacter
// (opMask: the other side's hurtboxes) and the mover (EnemyMask: the other
// side's body) once every part is on.
//
//   RegisterFighterTemplates({.controller = AddPlayerControl, ...}, {.controller = AddNpcControl, ...});
//   auto p1 = engine::Resources::Instantiate(kPlayerTemplatePath);   // then InitFighter

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/layer_mask.h"

namespace fighter {

inline constexpr std::string_view kPlayerTemplatePath = "Characters/PLAYER";
inline constexpr std::string_view kAiTemplatePath = "Characters/AI";

/// The fight code's parts of a fighter template; each may be empty.
struct FighterTemplateParts {
  using AddTo = std::function<void(engine::GameObject&)>;
  AddTo controller;  ///< on the root, first: PlayerControl, or NpcControl with AIControl
  AddTo effects;     ///< on the root: FighterEffectSpam
  AddTo ghost;       ///< on the root, last: GhostEffect
  AddTo hurtbox;     ///< on HURTBOX: HitboxArea
  AddTo attack;      ///< on ATK_COLLIDER: CheckAtkCollider (give it opMask from the BaseCharacter)
};

/// One side's settings.
struct FighterTemplateSettings {
  std::string name;  ///< the root's name
  int bodyLayer = 0;
  int hurtboxLayer = 0;
  int attackLayer = 0;
  engine::LayerMask opMask;     ///< the other side's hurtboxes
  engine::LayerMask enemyMask;  ///< the other side's body
  std::string skin = "default";
};

/// World units: the humanoid skeleton stands about 125 tall at kFighterWorldScale, hair included.
inline constexpr engine::Vector2 kBodySize{44.0f, 120.0f};
inline constexpr engine::Vector2 kHurtboxSize{40.0f, 118.0f};
inline constexpr engine::Vector2 kAttackSize{44.0f, 40.0f};
inline constexpr engine::Vector2 kAttackOffset{34.0f, 18.0f};  ///< where a jab's fist ends, in BODY space
/// The "SPRITE" scale the controllers give it, and world units per skeleton unit.
inline constexpr float kSpriteScale = 15.0f;
inline constexpr float kFighterWorldScale = 0.5f;

[[nodiscard]] FighterTemplateSettings PlayerTemplateSettings();
[[nodiscard]] FighterTemplateSettings AiTemplateSettings();

/// A fresh fighter under `parent` (none: a root), active, at the origin.
engine::Ref<engine::GameObject> BuildFighter(const FighterTemplateSettings& settings, const FighterTemplateParts& parts,
                                             engine::Transform* parent = nullptr);

/// Registers "Characters/PLAYER" and "Characters/AI" (a second call replaces them).
void RegisterFighterTemplates(FighterTemplateParts player, FighterTemplateParts ai);

}  // namespace fighter
