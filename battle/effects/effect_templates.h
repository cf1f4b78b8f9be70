#pragma once
// The fight's effect templates, registered by path with engine::Resources so
// the "InGameEffect" pool builds them by key (the path, never an object name).
// The paths are battle/data/effect_names.h, the list fighter data is checked against.
//
//   RegisterEffectTemplates();                      // once, with the game content
//   pool->AddSubPool(effect_templates::kHitSparkSmall, 1);
//
// Sizes are in world units of the battle stage, where a fighter's body stands
// kBodyHeight tall; auras scale further by the spawner's effectScaleSize.
// Pictures are data/Effects/Pictures/* (scripts/make_effect_pictures.py).
//
// What each template carries:
//   sparks, dust, smoke, flashes   FlipBook frames and AutoDestroyFX (they remove themselves)
//   auras, ground pieces, charge   looping FlipBook; kept until the spawner or the state despawns them
//   KiBlast, CounterKi             tag "KI_BLAST", kSkillLayer, a box collider; flies along its right vector
//   Beam                           tag "KI_BEAM", kSkillLayer, a box collider and the three parts
//                                  kBeamStartPart, kBeamMidPart (tiled, ScrollTexture) and kBeamEndPart
// The skill components (KiBlast, CounterKi, Vorpel) are added by their own code over these bodies:
// register a builder that calls BuildKiBlastBody / BuildBeamBody and adds the skill.

#include <string_view>

#include "battle/data/effect_names.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace fighter::effect_templates {

// The template paths themselves are the fighter data's list (effect_templates::kHitSparkSmall
// and effect_names::kHitSparkSmall are the same constant): one list, kept in the data layer.
using namespace effect_names;

// ---- shapes the skills rely on
/// A fighter's body height in world units; every effect is sized against it.
inline constexpr float kBodyHeight = 115.0f;
/// The layer skill objects are built on (the owner's state may move them to its side's layer).
inline constexpr int kSkillLayer = 10;
inline constexpr std::string_view kKiBlastTag = "KI_BLAST";
inline constexpr std::string_view kKiBeamTag = "KI_BEAM";
/// The beam's parts, children of its root. Their pictures are drawn at 4 pixels per world unit,
/// so a quarter of a part's picture width is its world width.
inline constexpr std::string_view kBeamStartPart = "StartPoint";
inline constexpr std::string_view kBeamMidPart = "MidPoint";
inline constexpr std::string_view kBeamEndPart = "EndPoint";
inline constexpr float kBeamPixelsPerUnit = 4.0f;
/// Thickness of the beam's band, for its hit test.
inline constexpr float kBeamHeight = 36.0f;

/// Registers every template in effect_names::kAll with engine::Resources; safe to call more than once.
void RegisterEffectTemplates();

// ---- bodies for the skill code to build on (fresh objects, active, under `parent`)
[[nodiscard]] engine::Ref<engine::GameObject> BuildKiBlastBody(engine::Transform* parent, bool counter);
[[nodiscard]] engine::Ref<engine::GameObject> BuildBeamBody(engine::Transform* parent);
/// Lays the beam's parts out for a length in world units (at least its two caps), as a growing
/// beam does each frame: end part, collider, tiled middle.
void SetBeamLength(engine::GameObject& beam, float length);

}  // namespace fighter::effect_templates
