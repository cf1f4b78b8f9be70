#pragma once
// An effect a fighter state spawns at a set time after its entry (state data).

#include <string>

#include "engine/core/math.h"

namespace fighter {

struct ParticleEffect {
  std::string prefab;         ///< effect template path; empty: none
  float timeCreate = 0.0f;    ///< seconds of state time before it is spawned
  engine::Vector3 offset;     ///< body-space spawn point
  bool isAutoDestroy = true;  ///< false: the state keeps it and despawns it when it ends
};

}  // namespace fighter
