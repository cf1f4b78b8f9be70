#pragma once
// The player's state classes by their side's names. Each is the shared body
// (battle/states/) built with the player's decider; the computer's side
// names the same bodies NPC...State.

#include "battle/states/attack_states.h"
#include "battle/states/hit_states.h"
#include "battle/states/movement_states.h"

namespace fighter {

using PlayerIdleState = IdleState;
using PlayerMoveState = MoveState;
using PlayerBlockState = BlockState;
using PlayerChargeEnergyState = ChargeEnergyState;
using PlayerDashState = DashState;
using PlayerAtkComboState = AtkComboState;
using PlayerSuperMoveState = SuperMoveState;
using PlayerNormalMoveState = NormalMoveState;
using PlayerCounterState = CounterState;
using PlayerUltimateMoveState = UltimateMoveState;
using PlayerHitNormalState = HitNormalState;
using PlayerHitHardState = HitHardState;
using PlayerDeadState = DeadState;
using PlayerWinState = WinState;

}  // namespace fighter
