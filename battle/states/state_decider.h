#pragma once
// Who decides where a fighter's states go next: the one thing the player's
// and the computer's states do not share. The state bodies (battle/states/)
// are written once; each calls its side's decider from CheckNextState and
// asks it for the stick and the clash taps. The player's decider reads the
// input snapshot (battle/player/player_decider.h); the computer's asks its AI.
//
// Each Next runs where the state's CheckNextState would, and may call the
// fighter's ChangeState or the state's own restart.

#include "engine/core/math.h"

namespace fighter {

class IdleState;
class MoveState;
class BlockState;
class ChargeEnergyState;
class DashState;
class AtkComboState;
class SuperMoveState;
class NormalMoveState;
class CounterState;
class UltimateMoveState;
class HitNormalState;
class HitHardState;

class StateDecider {
 public:
  virtual ~StateDecider() = default;

  // ---- transitions, one per state (Dead and Win have none)
  virtual void Next(IdleState& state) = 0;
  virtual void Next(MoveState& state) = 0;
  virtual void Next(BlockState& state) = 0;
  virtual void Next(ChargeEnergyState& state) = 0;
  virtual void Next(DashState& state) = 0;
  virtual void Next(AtkComboState& state) = 0;
  virtual void Next(SuperMoveState& state) = 0;
  virtual void Next(NormalMoveState& state) = 0;
  virtual void Next(CounterState& state) = 0;
  virtual void Next(UltimateMoveState& state) = 0;
  virtual void Next(HitNormalState& state) = 0;
  virtual void Next(HitHardState& state) = 0;

  // ---- what the bodies read each frame
  /// The direction the Move state flies, each axis -1..1 (normalised: any deflection is full).
  [[nodiscard]] virtual engine::Vector2 MoveDirection() = 0;
  /// A push of the beam clash this frame.
  [[nodiscard]] virtual bool PushPressed() = 0;

  // ---- what the side adds to a shared body (both run at the end of the body's EnterState)
  /// HitNormal or HitHard entered (the computer's AI drops its plan here).
  virtual void OnHitStateEntered() {}
  /// Win entered: the side records the match result (the player: a win and its HP; the computer: a loss).
  virtual void OnWinStateEntered() {}
};

}  // namespace fighter
