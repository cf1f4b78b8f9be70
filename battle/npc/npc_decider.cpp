/*
 * Puts the computer's side of each state's exit test to the AI: the clocks and hit flags in the
 * state decide when to ask, and AIControl decides what follows. Two tests change state directly,
 * the combo past its end and the finished ultimate move, both to Idle. Memory that outlives one
 * entry, such as the block clock and the push timer, sits in the decider. Every call but
 * OnHitStateEntered uses aiControl without a null test, so it has to be set before the first
 * cycle.
 */
#include "battle/npc/npc_decider.h"

#include "battle/npc/npc_control.h"
#include "battle/states/attack_states.h"
#include "battle/states/hit_states.h"
#include "battle/states/movement_states.h"
#include "engine/core/random.h"

namespace fighter {

void NpcDecider::Next(IdleState& /*state*/) { npc_.aiControl->IdleStateThinking(); }

void NpcDecider::Next(MoveState& state) {
  // Saved before the AI is asked, so the copy holds this frame's velocity whatever the thinking
  // does to the state.
  keptMoveVelocity = state._velocity;
  npc_.aiControl->MoveStateThinking();
}

void NpcDecider::Next(BlockState& /*state*/) {
  // The block's clock runs here, right before its test, as one step of the cycle.
  blockTime -= npc_.parts().deltaTime();
  // Strict test: with 0.05 s left and 0.02 s a frame the clock reads 0.03, 0.01, then -0.01, and
  // the task ends on the third frame.
  if (blockTime < 0.0f) npc_.aiControl->EndCurrentTask();
}

void NpcDecider::Next(ChargeEnergyState& state) { npc_.aiControl->ChargeEnergyStateThinking(state.isMaxKi); }

void NpcDecider::Next(DashState& state) {
  // With changeTime 0.2 and endTime 0.5, nothing is asked at 0.1, the attack thinking runs each
  // cycle at 0.3, and 0.6 ends the task. Missing data counts as ended.
  if (state.stateData == nullptr || state._runStateTime > state.stateData->endTime) {
    npc_.aiControl->EndCurrentTask();
  } else if (state._runStateTime > state.stateData->changeTime) {
    npc_.aiControl->DashAtkThinging();
  }
}

void NpcDecider::Next(AtkComboState& state) {
  if (state.stateData == nullptr) return npc_.aiControl->EndCurrentTask();
  // The task stays: Idle may strike again.
  if (state._runStateTime > state.stateData->endTime) return npc_.ChangeState(*npc_.idleState);
  // One flag per combo step; the mask keeps the index inside the four entries, so 5 would read
  // entry 1.
  bool& asked = isAiThinking[state._comboIndex & 3];
  if (state._runStateTime > state.stateData->changeTime && !asked) {
    // Set before the call, so this step is not asked about again on later cycles.
    asked = true;
    npc_.aiControl->AtkComboThinking(state._comboIndex, state._isHitOP, state._isHitBlock);
  }
}

void NpcDecider::Next(SuperMoveState& state) {
  if (state.stateData == nullptr) return npc_.aiControl->EndCurrentTask();
  // A hit waits for endAtkTime and then asks for a follow-up; a miss waits for endMoveTime and
  // ends the task.
  if (state._isHitOP) {
    if (state._runStateTime > state.stateData->endAtkTime) npc_.aiControl->StrongAtkThinging();
  } else if (state._runStateTime > state.stateData->endMoveTime) {
    npc_.aiControl->EndCurrentTask();
  }
}

void NpcDecider::Next(NormalMoveState& state) {
  if (state.stateData == nullptr || state._runStateTime > state.stateData->endTime) {
    npc_.aiControl->NormalMoveThinging();
  }
}

void NpcDecider::Next(CounterState& state) {
  if (state.stateData == nullptr) return npc_.aiControl->EndCurrentTask();
  if (state.counterActive) {
    if (state._runStateTime > state.stateData->counterTime) npc_.aiControl->CounterThinging();
  } else if (state._runStateTime > state.stateData->endTime) {
    npc_.aiControl->EndCurrentTask();
  }
}

void NpcDecider::Next(UltimateMoveState& state) {
  if (state.stateData == nullptr || (!state.hitUltimateMove && state._runStateTime > state.stateData->endTime)) {
    // Idle comes first: the other way round, this change would override any state picked while
    // completing the task.
    npc_.ChangeState(*npc_.idleState);
    npc_.aiControl->CompleteTask();
  }
}

void NpcDecider::Next(HitNormalState& state) {
  if (state._runStateTime > state.hitData.stunTime) npc_.aiControl->EndCurrentTask();
}

void NpcDecider::Next(HitHardState& state) {
  if (state._runStateTime > state.hitData.stunTime) npc_.aiControl->EndCurrentTask();
}

engine::Vector2 NpcDecider::MoveDirection() { return moveDirection; }

void NpcDecider::OnHitStateEntered() {
  if (npc_.aiControl) npc_.aiControl->ForceStopTask();
}

void NpcDecider::OnWinStateEntered() { npc_.parts().RecordLoss(); }

bool NpcDecider::PushPressed() {
  float& timer = _pushUltimateMoveSpd;
  // The push comes on the call after the timer drops below zero: a draw of 0.05 at 0.02 s a frame
  // gives three calls without one (0.03, 0.01, -0.01) and a push on the fourth. A timer at exactly
  // 0, as at the start, does not push yet.
  if (timer < 0.0f) {
    timer = engine::Random::Range(0.0f, 0.4f);
    return true;
  }
  timer -= npc_.parts().deltaTime();
  return false;
}

}  // namespace fighter
