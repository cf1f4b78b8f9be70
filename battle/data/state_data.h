#pragma once
// The timing records of the fighter states, owned by a CharacterInfo. The
// states keep a reference to their record when a power level loads and read
// it every frame; nothing writes them during a fight.
//
// Units: seconds of state time (from the state's entry), world units, world
// units per second. Effect templates are resource paths (effect_names.h);
// an empty path means none.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "foundation/audio/audio_index.h"

namespace fighter {

/// A spawned skill object (KI blast, counter projectile, beam).
struct Projectile {
  std::string prefab;         ///< template carrying a skill component
  float timeCreate = 0.0f;    ///< spawned once the state time passes this
  engine::Vector3 offset;     ///< spawn point in the fighter's body space
  bool isAutoDestroy = true;  ///< false: the state keeps it and despawns it at its end
};

/// A spawned plain effect: the same four fields as Projectile, without a skill.
struct ParticleEffect {
  std::string prefab;
  float timeCreate = 0.0f;
  engine::Vector3 offset;
  bool isAutoDestroy = true;
};

/// One combo step.
struct AtkStateData {
  float spdMax = 0.0f;                     ///< lunge speed at entry
  SoundIndex atkSound = SoundIndex::None;  ///< played at entry
  float friction = 0.0f;                   ///< lunge speed falls by friction * dt each frame
  float moveTime = 0.0f;                   ///< the lunge lasts while the state time is below it
  float endTime = 0.0f;                    ///< the step ends
  float changeTime = 0.0f;                 ///< from here the next input is taken
};

/// The teleport.
struct DashStateData {
  float waitTime = 0.0f;    ///< delay before the jump next to the opponent
  float changeTime = 0.0f;  ///< from here another teleport may chain
  float endTime = 0.0f;
  float kiCost = 0.0f;
};

/// The counter. Both lists are in ascending timeCreate (spawned by a running index).
struct CounterStateData {
  float spd = 0.0f;  ///< lunge speed at entry
  float moveTime = 0.0f;
  float friction = 1.0f;     ///< per-frame multiplier of the lunge speed
  float endTime = 0.0f;      ///< an unanswered counter ends
  float counterTime = 0.0f;  ///< a triggered counter ends
  std::vector<Projectile> projectile;
  std::vector<ParticleEffect> particleFx;
};

/// Charging KI and transforming.
struct ChargeEnergyData {
  float recoverySpd = 0.0f;   ///< KI per second while charging
  float waitTime = 0.0f;      ///< delay before charging starts
  float tranformTime = 0.0f;  ///< the same delay after a transform
};

/// The KI blast.
struct NormalMoveData {
  Projectile projectile;
  ParticleEffect particleFx;
  float endTime = 0.0f;
  float kiCost = 0.0f;
};

/// The dashing strong attack.
struct SuperMoveData {
  SoundIndex pushSound = SoundIndex::None;  ///< played at entry
  SoundIndex atkSound = SoundIndex::None;   ///< played when the dash connects
  float moveTime = 0.0f;
  float endMoveTime = 0.0f;  ///< the move ends when the dash never connected
  float endAtkTime = 0.0f;   ///< the move ends after a connection
  float spdMax = 0.0f;
  float friction = 0.0f;  ///< per frame: speed -= friction * speed * dt
};

/// The beam. prepareFx and auraFx are in ascending timeCreate.
struct UltimateMoveData {
  Projectile projectile;  ///< the beam; isAutoDestroy false so the state despawns it
  std::vector<ParticleEffect> prepareFx;
  std::vector<ParticleEffect> auraFx;
  float endTime = 0.0f;
  float chargeEnergyTime = 0.0f;  ///< the window in which the fighter can be dash-attacked
  float pushSpeed = 0.0f;         ///< beam speed added per tap in a clash
  float kiCost = 0.0f;
};

}  // namespace fighter
