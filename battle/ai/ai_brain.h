#pragma once
// The opponent AI's rules, free of components: the task, the five alerts,
// the one pending delayed state change, the nine thinking steps and the
// reactions. AIControl (ai_control.h) is the component facade; the fighter's
// states call the thinking steps through their decider.
//
//   AIBrain brain;
//   brain.SetBody(&body);                 // an AIBody; must outlive the brain's use
//   brain.InitData(&row, isTraining);      // nullptr row: training stays idle, else AIParam defaults
//   each frame of the fighter: brain.AdvancePending(dt); state ExcuseState; state's thinking; brain.ResetAlertData();
//
// Every decision is a roll: a draw of 0..9999 from engine::Random, mod 100,
// below the rate. An alert raised after the fighter's cycle is seen by its
// next cycle only, then cleared.
//
// The delayed change (ExecuteState) counts game time down from the cycle
// that starts it and fires at the start of the first cycle whose total has
// reached the delay, into whatever state is then current. While it waits,
// idle, move, charge, combo and dash thinking do nothing; only ForceStopTask
// cancels it.

#include "battle/ai/ai_body.h"
#include "battle/fighter/state_id.h"
#include "foundation/config/config_ai_record.h"

namespace fighter {

class AIBrain {
 public:
  // ---- set-up
  void SetBody(AIBody* body) { body_ = body; }
  /// `row` is copied; nullptr outside training falls back on the AIParam defaults (logged once).
  void InitData(const ConfigAIRecord* row, bool isTraining);

  // ---- data
  [[nodiscard]] const ConfigAIRecord& aiParam() const { return param_; }
  [[nodiscard]] bool hasAiParam() const { return hasParam_; }
  TaskIndex currentTask = TaskIndex::None;
  bool isChangingState = false;
  bool alertNormalMove = false;
  bool alertUltimateMove = false;
  bool alertAtkCombo = false;
  bool alertAtkStrong = false;
  bool alertCounter = false;

  // ---- tasks and state changes
  /// Starts the pending change to `next` after `delay` seconds of game time.
  void ExecuteState(AIState next, float delay);
  /// The pending target while one waits.
  [[nodiscard]] AIState pendingState() const { return pendingState_; }
  /// Counts the pending change down by `dt`; fires it once the delay is reached.
  void AdvancePending(float dt);
  void ForceExecuteState(AIState next);
  void ChangeTask(TaskIndex task) { currentTask = task; }
  /// The task, then Idle, whose thinking carries it out.
  void ForceChangeTask(TaskIndex task);
  /// Task cleared and the pending change cancelled.
  void ForceStopTask();
  /// Task cleared, then Idle.
  void EndCurrentTask();
  void CompleteTask() { currentTask = TaskIndex::None; }

  // ---- rolls
  /// A fresh draw of 0..99 (0..9999 mod 100).
  [[nodiscard]] static int Draw();
  [[nodiscard]] static bool WillActive(int rate) { return Draw() < rate; }
  [[nodiscard]] TaskIndex ChooseMeleeTask() const;
  void GetNewTask();

  // ---- thinking steps
  void IdleStateThinking();
  void MoveStateThinking();
  void ChargeEnergyStateThinking(bool isMaxKi);
  void BlockStateThinking();
  void AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard);
  void DashAtkThinging();
  void StrongAtkThinging();
  void NormalMoveThinging();
  void CounterThinging();

  // ---- alerts
  /// The opponent entered `stateID`: combo, strong attack, blast and counter raise their alert.
  void Alert(StateID stateID);
  void AlertUltimateMove() { alertUltimateMove = true; }
  void ResetAlertData();

 private:
  /// The shared reactions of move and charge thinking; true when one acted.
  bool React(float distance);
  void BlockFor(float seconds);
  [[nodiscard]] AIBody& body() const { return *body_; }

  AIBody* body_ = nullptr;
  ConfigAIRecord param_{};
  bool hasParam_ = false;
  bool isTraining_ = false;
  AIState pendingState_ = AIState::Idle;
  float pendingLeft_ = 0.0f;
};

}  // namespace fighter
