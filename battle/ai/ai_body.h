#pragma once
// What the opponent AI needs of its fighter, and nothing more: distances,
// KI and levels to decide with, and the few things it may do (change state,
// steer, set the block time, chain a teleport or a blast). The computer's
// fighter implements it over its states (NpcAIBody in battle/npc/npc_control.cpp); tests
// give a recording double, so the AI's rules run without a scene.

#include "battle/ai/ai_types.h"
#include "engine/core/math.h"

namespace fighter {

class AIBody {
 public:
  virtual ~AIBody() = default;

  // ---- what the AI reads
  /// Distance between the two fighters' roots, world units.
  [[nodiscard]] virtual float OpDistance() const = 0;
  /// x and y of the unit vector towards the opponent.
  [[nodiscard]] virtual engine::Vector2 OpDirection() const = 0;
  [[nodiscard]] virtual float KI() const = 0;
  /// KI exactly at its maximum.
  [[nodiscard]] virtual bool IsMaxKi() const = 0;
  [[nodiscard]] virtual bool IsMaxPowerLevel() const = 0;
  [[nodiscard]] virtual bool OpponentIsMaxPowerLevel() const = 0;
  [[nodiscard]] virtual bool OpponentIsDead() const = 0;
  /// The state's CanEnterState (Dash: opponent open and KI; the blast and the beam: KI).
  [[nodiscard]] virtual bool CanEnter(AIState state) = 0;

  // ---- what the AI does
  virtual void ChangeState(AIState state) = 0;
  /// Extends the block to at least `seconds` from now.
  virtual void SetBlockTime(float seconds) = 0;
  /// The Move state's flight direction.
  virtual void SetMoveDirection(engine::Vector2 direction) = 0;
  /// Teleports again from inside the Dash state.
  virtual void ResetDash() = 0;
  /// Fires again with the other hand from inside the blast state.
  virtual void ResetMove() = 0;
};

}  // namespace fighter
