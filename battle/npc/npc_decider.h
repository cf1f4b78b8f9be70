#pragma once
// The computer's side of every shared state's CheckNextState: each asks the
// opponent AI (battle/ai/ai_brain.h) instead of reading input. Also the
// stick of the Move state (the AI's moveDirection) and the clash pushes (a
// timer of random intervals, 0 to 0.4 s plus the frame it runs out in).

#include "battle/states/state_decider.h"

namespace fighter {

class NpcControl;

class NpcDecider final : public StateDecider {
 public:
  explicit NpcDecider(NpcControl& fighter) : npc_(fighter) {}

  void Next(IdleState& state) override;
  void Next(MoveState& state) override;
  void Next(BlockState& state) override;
  void Next(ChargeEnergyState& state) override;
  void Next(DashState& state) override;
  void Next(AtkComboState& state) override;
  void Next(SuperMoveState& state) override;
  void Next(NormalMoveState& state) override;
  void Next(CounterState& state) override;
  void Next(UltimateMoveState& state) override;
  void Next(HitNormalState& state) override;
  void Next(HitHardState& state) override;

  [[nodiscard]] engine::Vector2 MoveDirection() override;
  [[nodiscard]] bool PushPressed() override;
  /// The task dropped and a pending delayed change cancelled.
  void OnHitStateEntered() override;
  /// The match's result: the player lost.
  void OnWinStateEntered() override;

  // ---- the computer's per-state memory (the shared bodies do not carry it)
  float blockTime = 0.0f;             ///< Block: seconds left; kept between blocks
  engine::Vector2 moveDirection;      ///< Move: the stick, written by the AI
  engine::Vector2 keptMoveVelocity;   ///< Move: its velocity, kept across entries
  float _pushUltimateMoveSpd = 0.0f;  ///< UltimateMove: seconds to the next clash push; kept
  bool isAiThinking[4] = {};          ///< AtkCombo: the AI was asked about this step

 private:
  NpcControl& npc_;
};

}  // namespace fighter
