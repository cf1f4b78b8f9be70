/*
 * Turns the input snapshot into the player's next state. Each Next is a list of tests in priority
 * order where the first match ends the call, so moving a line changes which button wins when
 * several are down. Timed states read little or no input until their clock passes a limit from the
 * state data. Those limits are strict, so a state still holds at exactly its end time, and states
 * that need data they do not have fall back to Idle.
 */
#include "battle/player/player_decider.h"

#include "battle/states/attack_states.h"
#include "battle/states/hit_states.h"
#include "battle/states/movement_states.h"

namespace fighter {

void PlayerDecider::Next(IdleState& /*state*/) {
  FighterControl& f = fighter_;
  if (input_.blockHold) return f.ChangeState(*f.blockState);
  if (input_.charge) return f.ChangeState(*f.chargeEnergyState);
  if (input_.ki) {
    // Too little KI: the press is spent and nothing else is tested this frame.
    if (f.normalMoveState->CanEnterState()) f.ChangeState(*f.normalMoveState);
    return;
  }
  if (input_.attack) return f.ChangeState(*f.atkComboState[0]);
  // The stick comes before teleport here: with both given, Idle goes to Move. Move tests them the
  // other way round, so a dash with the stick held starts from there.
  if (StickHeld()) return f.ChangeState(*f.moveState);
  if (input_.teleport && f.dashState->CanEnterState()) f.ChangeState(*f.dashState);
}

void PlayerDecider::Next(MoveState& /*state*/) {
  FighterControl& f = fighter_;
  if (input_.blockHold) return f.ChangeState(*f.blockState);
  if (input_.charge) return f.ChangeState(*f.chargeEnergyState);
  if (input_.ki) {
    // A refused KI move still uses up the frame: attack, teleport and a released stick are not
    // looked at until the next one.
    if (f.normalMoveState->CanEnterState()) f.ChangeState(*f.normalMoveState);
    return;
  }
  if (input_.attack) return f.ChangeState(*f.atkComboState[0]);
  if (input_.teleport) {
    // A refused dash also returns, so Move lasts at least one more frame even with the stick
    // released.
    if (f.dashState->CanEnterState()) f.ChangeState(*f.dashState);
    return;
  }
  if (!StickHeld()) f.ChangeState(*f.idleState);
}

void PlayerDecider::Next(BlockState& /*state*/) {
  if (!input_.blockHold) fighter_.ChangeState(*fighter_.idleState);
}

void PlayerDecider::Next(ChargeEnergyState& state) {
  FighterControl& f = fighter_;
  if (input_.blockPress) return f.ChangeState(*f.counterState);
  if (input_.ki) {
    if (f.ultimateMoveState->CanEnterState()) f.ChangeState(*f.ultimateMoveState);
    return;
  }
  if (input_.attack) return f.ChangeState(*f.superMoveState);
  // Letting go of charge is not enough: waitTime must have run below zero too. The three exits
  // above do not wait for it.
  if (!input_.charge && state.waitTime < 0.0f) f.ChangeState(*f.idleState);
}

void PlayerDecider::Next(DashState& state) {
  if (state.stateData == nullptr) return fighter_.ChangeState(*fighter_.idleState);
  if (state._runStateTime > state.stateData->endTime) return fighter_.ChangeState(*fighter_.idleState);
  // Dashes chain by restarting the same state. With changeTime 0.2 and endTime 0.5, a teleport
  // press at 0.1 does nothing, one at 0.3 restarts if CanEnterState agrees, and at 0.6 the end
  // test above has already chosen Idle.
  if (state._runStateTime > state.stateData->changeTime && input_.teleport && state.CanEnterState()) state.Restart();
}

void PlayerDecider::Next(AtkComboState& state) {
  FighterControl& f = fighter_;
  if (state.stateData == nullptr) return f.ChangeState(*f.idleState);
  if (state._runStateTime > state.stateData->endTime) {
    // The cast gives both branches one base type, so the conditional can choose between two
    // different state classes.
    return f.ChangeState(StickHeld() ? static_cast<BasicState&>(*f.moveState) : *f.idleState);
  }
  if (state._runStateTime <= state.stateData->changeTime) return;
  // Steps 0 to 2 go on only by attack, step 2 leading to step 3, the last. Block, charge and KI
  // are not read in them, so those have to wait for the step to end.
  if (state._comboIndex < 3) {
    if (input_.attack) f.ChangeState(*f.atkComboState[state._comboIndex + 1]);
    return;
  }
  // The last step can be cut short by block, charge or KI, but attack is not read, so a new chain
  // cannot start straight from here.
  if (input_.blockHold) return f.ChangeState(*f.blockState);
  if (input_.charge) return f.ChangeState(*f.chargeEnergyState);
  if (input_.ki && f.normalMoveState->CanEnterState()) f.ChangeState(*f.normalMoveState);
}

// A state without its data (not loaded) goes back to Idle, as the computer's side ends its task.
void PlayerDecider::Next(SuperMoveState& state) {
  if (state.stateData == nullptr) return fighter_.ChangeState(*fighter_.idleState);
  // With endAtkTime 0.8 and endMoveTime 0.5, a clock of 0.6 ends a miss while a hit goes on.
  const float end = state._isHitOP ? state.stateData->endAtkTime : state.stateData->endMoveTime;
  if (state._runStateTime > end) fighter_.ChangeState(*fighter_.idleState);
}

void PlayerDecider::Next(NormalMoveState& state) {
  if (state.stateData == nullptr) return fighter_.ChangeState(*fighter_.idleState);
  if (state._runStateTime > state.stateData->endTime) fighter_.ChangeState(*fighter_.idleState);
}

void PlayerDecider::Next(CounterState& state) {
  FighterControl& f = fighter_;
  if (state.stateData == nullptr) return f.ChangeState(*f.idleState);
  if (state.counterActive) {
    // An active counter ends on its own time and always to Idle; held block is not considered
    // here.
    if (state._runStateTime > state.stateData->counterTime) f.ChangeState(*f.idleState);
    return;
  }
  if (state._runStateTime > state.stateData->endTime) {
    // Block still held at the end leads straight into Block, without a frame of Idle between.
    f.ChangeState(input_.blockHold ? static_cast<BasicState&>(*f.blockState) : *f.idleState);
  }
}

void PlayerDecider::Next(UltimateMoveState& state) {
  if (state.stateData == nullptr) return fighter_.ChangeState(*fighter_.idleState);
  // Locked in a clash, the beam's events end the state.
  if (!state.hitUltimateMove && state._runStateTime > state.stateData->endTime)
    fighter_.ChangeState(*fighter_.idleState);
}

void PlayerDecider::Next(HitNormalState& state) {
  // No input is read during the stun, so nothing the player presses shortens it. At exactly
  // stunTime the state still holds.
  if (state._runStateTime > state.hitData.stunTime) fighter_.ChangeState(*fighter_.idleState);
}

void PlayerDecider::Next(HitHardState& state) {
  if (state._runStateTime > state.hitData.stunTime) fighter_.ChangeState(*fighter_.idleState);
}

void PlayerDecider::OnWinStateEntered() { fighter_.parts().RecordWin(fighter_.HP()); }

}  // namespace fighter
