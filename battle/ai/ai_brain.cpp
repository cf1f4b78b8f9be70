/*
 * Picks the fighter's next move from distance, KI, alerts and percentage rolls, and carries it out
 * through the AIBody. GetNewTask chooses a task; idle thinking turns it into a state, going
 * through Move when the target is too far for a melee task. The thinking steps of the attacks then
 * chain another move or clear the task, so that idle thinking rolls a new one. Move and charge
 * thinking can break off early through React, which reads the alerts raised since the last reset.
 * SetBody must come before any step that uses the body, since the pointer is dereferenced
 * unchecked.
 */
#include "battle/ai/ai_brain.h"

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace fighter {
namespace {

// Frame times summed in single precision fall a hair short of round delays.
constexpr float kDelaySlack = 1e-4f;

}  // namespace

void AIBrain::InitData(const ConfigAIRecord* row, bool isTraining) {
  isTraining_ = isTraining;
  currentTask = TaskIndex::None;
  isChangingState = false;
  ResetAlertData();
  hasParam_ = row != nullptr;
  if (row != nullptr) {
    param_ = *row;
    return;
  }
  // Training picks no AI level and reads no rate; elsewhere a missing row must
  // not stop the match, so it plays with the plain defaults.
  param_ = ToConfigAIRecord(AIParam{});
  if (!isTraining) engine::Log::Warning("opponent AI has no table row for this match; using the default AI");
}

// ---- tasks and state changes

void AIBrain::ExecuteState(AIState next, float delay) {
  // There is one pending slot: a second call replaces the target and restarts the wait.
  isChangingState = true;
  pendingState_ = next;
  pendingLeft_ = delay;
}

void AIBrain::AdvancePending(float dt) {
  if (!isChangingState) return;
  pendingLeft_ -= dt;
  // Twelve steps of 1/60 s may leave a tiny positive rest of a 0.2 s delay; the slack lets the
  // twelfth fire instead of a thirteenth.
  if (pendingLeft_ > kDelaySlack) return;
  // Cleared before the change, so a new delayed change started from within ChangeState isn't wiped
  // out afterwards.
  isChangingState = false;
  body().ChangeState(pendingState_);
}

void AIBrain::ForceExecuteState(AIState next) { body().ChangeState(next); }

void AIBrain::ForceChangeTask(TaskIndex task) {
  currentTask = task;
  body().ChangeState(AIState::Idle);
}

void AIBrain::ForceStopTask() {
  currentTask = TaskIndex::None;
  isChangingState = false;
}

void AIBrain::EndCurrentTask() {
  currentTask = TaskIndex::None;
  ForceExecuteState(AIState::Idle);
}

// ---- rolls

int AIBrain::Draw() { return engine::Random::Range(0, 10000) % 100; }

TaskIndex AIBrain::ChooseMeleeTask() const {
  // One draw is split into bands so that the shares add up: with rates 50 and 30, 0 to 49 is
  // combo, 50 to 79 strong and 80 to 99 counter. Rates that sum to 100 or more leave no room for
  // the counter.
  const int r = Draw();
  if (r < param_.atk_combo_rate) return TaskIndex::WantToAtk;
  if (r < param_.atk_combo_rate + param_.atk_strong_rate) return TaskIndex::WantToStrongAtk;
  return TaskIndex::WantToCounter;
}

// Tests run in order of priority and the first success wins. If all fail the task stays None, and
// idle thinking tries again on its next call.
void AIBrain::GetNewTask() {
  AIBody& b = body();
  const float d = b.OpDistance();
  if (b.IsMaxKi() && !b.IsMaxPowerLevel()) {
    // An opponent at maximum power level makes the transform certain here, even when the roll
    // fails.
    if (WillActive(param_.transorm_rate) || b.OpponentIsMaxPowerLevel()) {
      currentTask = TaskIndex::WantToTransform;
      return;
    }
  }
  if (d > param_.melee_range) {
    const float ki = b.KI();
    // Below 30 KI the charge is certain: no roll is drawn.
    if (ki < 30.0f || (ki < 100.0f && WillActive(param_.charge_rate))) {
      currentTask = TaskIndex::WantToChargeEnergy;
      return;
    }
    if (!b.IsMaxPowerLevel() && WillActive(param_.transorm_rate)) {
      currentTask = TaskIndex::WantToTransform;
      return;
    }
  }
  if (WillActive(param_.melee_rate)) {
    currentTask = ChooseMeleeTask();
    return;
  }
  // Within melee range a failed melee roll ends the search. Farther out, the ultimate is rolled
  // after the blast fails: rates of 50 and 50 give 50% and 25%.
  if (d > param_.melee_range) {
    if (WillActive(param_.normal_skill_rate)) {
      currentTask = TaskIndex::WantToNormalMove;
    } else if (WillActive(param_.super_skill_rate)) {
      currentTask = TaskIndex::WantToUltimateMove;
    }
  }
}

// ---- thinking steps

void AIBrain::IdleStateThinking() {
  if (isTraining_ || isChangingState) return;
  AIBody& b = body();
  if (b.OpponentIsDead()) {
    b.ChangeState(AIState::Win);
    return;
  }
  // A new task is acted on at the next call, not in this one.
  if (currentTask == TaskIndex::None) {
    GetNewTask();
    return;
  }
  const float d = b.OpDistance();
  switch (currentTask) {
    case TaskIndex::WantToAtk:
      if (d < param_.melee_range) {
        ExecuteState(AIState::Combo0, param_.action_delay);
      } else {
        b.ChangeState(AIState::Move);
      }
      break;
    case TaskIndex::WantToStrongAtk:
      if (d < param_.strong_atk_range) {
        ExecuteState(AIState::SuperMove, param_.action_delay);
      } else {
        b.ChangeState(AIState::Move);
      }
      break;
    case TaskIndex::WantToCounter:
      if (d < param_.melee_range) {
        ExecuteState(AIState::Counter, param_.action_delay);
      } else {
        b.ChangeState(AIState::Move);
      }
      break;
    case TaskIndex::WantToUltimateMove:
      // When the move can't be entered, charging starts with the task kept; charge thinking drops
      // it once KI is full.
      b.ChangeState(b.CanEnter(AIState::UltimateMove) ? AIState::UltimateMove : AIState::ChargeEnergy);
      break;
    case TaskIndex::WantToNormalMove:
      b.ChangeState(b.CanEnter(AIState::NormalMove) ? AIState::NormalMove : AIState::ChargeEnergy);
      break;
    case TaskIndex::WantToTransform:
    case TaskIndex::WantToChargeEnergy:
      b.ChangeState(AIState::ChargeEnergy);
      break;
    case TaskIndex::None:
      break;
  }
}

void AIBrain::BlockFor(float seconds) {
  body().SetBlockTime(seconds);
  body().ChangeState(AIState::Block);
}

// Alerts are tried in a fixed order, and a failed roll falls through to the next option with a
// fresh draw. Against an ultimate, a dash rate of 50 and a defend rate of 40 give 50% dash and 20%
// block. Blast and ultimate alerts count at any distance; the other three need the opponent within
// defend_move_range.
bool AIBrain::React(float d) {
  AIBody& b = body();
  if (alertNormalMove && WillActive(param_.defend_rate)) {
    BlockFor(1.5f);
    return true;
  }
  if (alertUltimateMove) {
    if (b.CanEnter(AIState::Dash) && WillActive(param_.dash_counter_rate)) {
      b.ChangeState(AIState::Dash);
      return true;
    }
    if (WillActive(param_.defend_rate)) {
      BlockFor(3.5f);
      return true;
    }
    if (b.CanEnter(AIState::UltimateMove) && WillActive(param_.super_skill_rate)) {
      ForceChangeTask(TaskIndex::WantToUltimateMove);
      return true;
    }
  }
  if (alertAtkCombo && d < param_.defend_move_range && WillActive(param_.counter_atk_rate)) {
    BlockFor(1.0f);
    return true;
  }
  if (alertAtkStrong && d < param_.defend_move_range && WillActive(param_.counter_strong_atk_rate)) {
    ForceChangeTask(TaskIndex::WantToAtk);
    return true;
  }
  if (alertCounter && d < param_.defend_move_range && WillActive(param_.counter_counter_rate)) {
    ForceChangeTask(TaskIndex::WantToStrongAtk);
    return true;
  }
  return false;
}

void AIBrain::MoveStateThinking() {
  if (isChangingState) return;
  AIBody& b = body();
  const float d = b.OpDistance();
  if (React(d)) return;
  if (d < param_.melee_range) {
    // Steering is zeroed before leaving Move. The attacks below start at once, without the
    // action_delay that idle thinking adds.
    b.SetMoveDirection({});
    if (currentTask == TaskIndex::WantToCounter) {
      b.ChangeState(AIState::Counter);
    } else if (currentTask == TaskIndex::WantToAtk) {
      b.ChangeState(AIState::Combo0);
    } else {
      EndCurrentTask();
    }
    return;
  }
  // Reached at melee_range or beyond, so the strong attack starts from Move between the two
  // ranges: with 2 and 3, at 2.5.
  if (d < param_.strong_atk_range && currentTask == TaskIndex::WantToStrongAtk) {
    b.SetMoveDirection({});
    b.ChangeState(AIState::SuperMove);
    return;
  }
  b.SetMoveDirection(b.OpDirection());
}

void AIBrain::ChargeEnergyStateThinking(bool isMaxKi) {
  if (isChangingState) return;
  // Full KI is tested before the reactions, so it ends the charge even while an alert is up.
  if (isMaxKi) {
    EndCurrentTask();
    return;
  }
  const float d = body().OpDistance();
  if (React(d)) return;
  if (d < param_.defend_move_range && WillActive(param_.melee_rate)) ForceChangeTask(ChooseMeleeTask());
}

void AIBrain::BlockStateThinking() {
  if (alertAtkCombo) body().SetBlockTime(0.4f);
  // Rolled anew on each call in range, so the chance grows with time: a rate of 10 reaches about
  // 41% after five calls.
  if (body().OpDistance() < param_.melee_range && WillActive(param_.block_counter_rate)) {
    ForceChangeTask(ChooseMeleeTask());
  }
}

void AIBrain::AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard) {
  if (isChangingState) return;
  AIBody& b = body();
  // Index 3 and above have no follow-up, which keeps the argument of ComboStep below at 3 or less.
  if (comboIndex > 2) {
    if (isHitOp && b.CanEnter(AIState::Dash) && WillActive(param_.dash_atk_combo_rate)) {
      // The task is left set here; DashAtkThinging clears it.
      ExecuteState(AIState::Dash, 0.2f);
    } else {
      currentTask = TaskIndex::None;
    }
    return;
  }
  const AIState next = ComboStep(comboIndex + 1);
  // A hit chains at once, a guarded hit after 0.05 s and a miss after 0.1 s, unless a roll breaks
  // the combo off. A clean hit takes precedence when both flags are set.
  if (isHitOp) {
    b.ChangeState(next);
  } else if (isHitGuard) {
    if (WillActive(param_.counter_block_rate)) {
      ForceChangeTask(TaskIndex::WantToStrongAtk);
    } else {
      ExecuteState(next, 0.05f);
    }
  } else if (WillActive(param_.stop_atk_rate)) {
    EndCurrentTask();
  } else {
    ExecuteState(next, 0.1f);
  }
}

void AIBrain::DashAtkThinging() {
  if (isChangingState) return;
  AIBody& b = body();
  currentTask = TaskIndex::None;
  if (b.CanEnter(AIState::UltimateMove) && WillActive(param_.super_skill_rate)) {
    ForceChangeTask(TaskIndex::WantToUltimateMove);
  } else if (b.CanEnter(AIState::Dash)) {
    // Repeats without a roll for as long as CanEnter allows it. If it doesn't, the step asks for
    // no state change and leaves the task cleared.
    b.ResetDash();
  }
}

void AIBrain::StrongAtkThinging() {
  AIBody& b = body();
  if (b.CanEnter(AIState::Dash) && WillActive(param_.dash_atk_strong_rate)) {
    b.ChangeState(AIState::Dash);
  } else {
    EndCurrentTask();
  }
}

void AIBrain::NormalMoveThinging() {
  AIBody& b = body();
  // Each further blast has a 60% chance, so two more in a row come to 36%, provided CanEnter holds
  // both times.
  if (b.CanEnter(AIState::NormalMove) && WillActive(60)) {
    b.ResetMove();
  } else {
    EndCurrentTask();
  }
}

void AIBrain::CounterThinging() {
  AIBody& b = body();
  // Close in, the follow-up attack is certain and draws no roll; the dash is a chance for when the
  // opponent is out of reach.
  if (b.OpDistance() < param_.melee_range) {
    ForceChangeTask(TaskIndex::WantToAtk);
  } else if (b.CanEnter(AIState::Dash) && WillActive(param_.dash_atk_counter_rate)) {
    b.ChangeState(AIState::Dash);
  } else {
    EndCurrentTask();
  }
}

// ---- alerts

void AIBrain::Alert(StateID stateID) {
  switch (stateID) {
    case StateID::AtkComboStateID:
      alertAtkCombo = true;
      break;
    case StateID::SuperMoveStateID:
      alertAtkStrong = true;
      break;
    case StateID::NormalMoveStateID:
      alertNormalMove = true;
      break;
    case StateID::CounterStateID:
      alertCounter = true;
      break;
    // Other states raise nothing. The ultimate alert has its own setter, AlertUltimateMove.
    default:
      break;
  }
}

void AIBrain::ResetAlertData() {
  alertNormalMove = alertUltimateMove = alertAtkCombo = alertAtkStrong = alertCounter = false;
}

}  // namespace fighter
