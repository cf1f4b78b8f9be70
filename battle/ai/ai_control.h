#pragma once
// The opponent AI as a component on the computer fighter's root: a thin
// facade over AIBrain (ai_brain.h, the rules and when each one runs). The
// fighter (battle/npc/npc_control.h) gives it its body, calls InitData once
// from InitFighter, relays the player's state changes as alerts and clears
// them after each of its cycles.
//
//   auto ai = root->AddComponent<AIControl>();
//   ai->SetBody(&npcBody);
//   ai->InitData(isTraining);            // the row of GameManager's enemy AI level, from ConfigAI
//   ai->InitData(&row, isTraining);      // or a given row (tests, tools)

#include "battle/ai/ai_brain.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace fighter {

class BaseCharacter;
class MapInfo;

class AIControl : public engine::Component {
 public:
  // ---- set-up
  void SetBody(AIBody* body) { brain.SetBody(body); }
  /// Own transform, the stage, the fighter above, task None, and the row of the match's enemy AI level.
  void InitData(bool isTraining);
  /// The same with `row` (copied) in place of the table look-up; nullptr for none.
  void InitData(const ConfigAIRecord* row, bool isTraining);
  /// The row of ConfigAI with this id, or nullptr (no table, no such row).
  [[nodiscard]] static const ConfigAIRecord* FindAIRow(int id);

  // ---- data
  AIBrain brain;
  engine::Ref<MapInfo> _currentMap;  ///< found through the object tagged "MAP"; not read afterwards
  [[nodiscard]] const ConfigAIRecord& aiParam() const { return brain.aiParam(); }
  [[nodiscard]] TaskIndex currentTask() const { return brain.currentTask; }
  [[nodiscard]] bool isChangingState() const { return brain.isChangingState; }

  // ---- tasks
  void ForceExecuteState(AIState next) { brain.ForceExecuteState(next); }
  void ChangeTask(TaskIndex task) { brain.ChangeTask(task); }
  void ForceChangeTask(TaskIndex task) { brain.ForceChangeTask(task); }
  void ForceStopTask() { brain.ForceStopTask(); }
  void EndCurrentTask() { brain.EndCurrentTask(); }
  void CompleteTask() { brain.CompleteTask(); }

  // ---- thinking
  void IdleStateThinking() { brain.IdleStateThinking(); }
  void MoveStateThinking() { brain.MoveStateThinking(); }
  void ChargeEnergyStateThinking(bool isMaxKi) { brain.ChargeEnergyStateThinking(isMaxKi); }
  void BlockStateThinking() { brain.BlockStateThinking(); }
  void AtkComboThinking(int comboIndex, bool isHitOp, bool isHitGuard) {
    brain.AtkComboThinking(comboIndex, isHitOp, isHitGuard);
  }
  void DashAtkThinging() { brain.DashAtkThinging(); }
  void StrongAtkThinging() { brain.StrongAtkThinging(); }
  void NormalMoveThinging() { brain.NormalMoveThinging(); }
  void CounterThinging() { brain.CounterThinging(); }

  // ---- alerts
  void Alert(StateID stateID) { brain.Alert(stateID); }
  void AlertUltimateMove() { brain.AlertUltimateMove(); }
  void ResetAlertData() { brain.ResetAlertData(); }
};

}  // namespace fighter
