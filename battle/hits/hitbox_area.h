#pragma once
// Marks a collider that can be hit (a hurtbox) and names its fighter. The
// fighter's component sets `parent` when it builds the fighter; a hurtbox
// whose fighter is gone has none, and hits on it are dropped.

#include "engine/core/component.h"

namespace fighter {

class FighterControl;

class HitboxArea : public engine::Component {
 public:
  FighterControl* parent = nullptr;  ///< valid while the fighter's component lives; cleared by it
};

}  // namespace fighter
