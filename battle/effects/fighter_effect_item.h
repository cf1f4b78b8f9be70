#pragma once
// Where an effect goes relative to a fighter: a template path and a point in
// the fighter's body space. Set on the fighter template.

#include <string>

#include "engine/core/math.h"

namespace fighter {

/// One of the fighter template's own effects (aura, dust, block spark).
struct FighterEffectItem {
  std::string prefab;      ///< effect template path (effect_templates.h); empty: none
  engine::Vector3 offset;  ///< body-space point it is spawned at
};

/// Kept for templates; no fight rule reads one.
struct CommonParticleEffect {
  std::string prefab;
  engine::Vector3 offset;
};

}  // namespace fighter
