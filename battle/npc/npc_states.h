#pragma once
// The computer's state classes by their side's names: each is the shared
// body (battle/states/) built with the computer's decider.

#include "battle/states/attack_states.h"
#include "battle/states/hit_states.h"
#include "battle/states/movement_states.h"

namespace fighter {

using NPCIdleState = IdleState;
using NPCMoveState = MoveState;
using NPCBlockState = BlockState;
using NPCChargeEnergyState = ChargeEnergyState;
using NPCDashState = DashState;
using NPCAtkComboState = AtkComboState;
using NPCSuperMoveState = SuperMoveState;
using NPCNormalMoveState = NormalMoveState;
using NPCCounterState = CounterState;
using NPCUltimateMoveState = UltimateMoveState;
using NPCHitNormalState = HitNormalState;
using NPCHitHardState = HitHardState;
using NPCDeadState = DeadState;
using NPCWinState = WinState;

}  // namespace fighter
