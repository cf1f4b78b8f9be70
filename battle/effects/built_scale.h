#pragma once
// The scale a pooled effect was built with. Pooled instances come back with
// the scale their last spawn left, so auras scale from this, not from what
// they show now. The aura templates keep it when they build an instance, so
// placing an aura in a fight adds no component.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace fighter {

class BuiltScale : public engine::Component {
 public:
  explicit BuiltScale(engine::Vector3 built) : scale(built) {}
  engine::Vector3 scale;
};

/// The instance's built scale: kept by its template, or taken from it now (the first time it is placed).
inline engine::Vector3 BuiltScaleOf(engine::GameObject& instance) {
  if (auto built = instance.GetComponent<BuiltScale>()) return built->scale;
  return instance.AddComponent<BuiltScale>(instance.transform().localScale)->scale;
}

}  // namespace fighter
