/*
 * Keeps no memory of its own, just references to the fighter it moves between states and to the
 * input it reads, so both must outlive it. PlayerControl ensures this for the input by declaring
 * inputCtr before its decider. The input is const here: testing a press does not consume it, and
 * every test in a frame sees the same values.
 */
#pragma once
// The player's side of every state's CheckNextState: the transition tables
// read this frame's InputManager snapshot, first rule that applies.

#include "battle/input/input_manager.h"
#include "battle/states/state_decider.h"

namespace fighter {

class FighterControl;

// OnHitStateEntered is left to the base: there is no AI plan to cancel on this side.
class PlayerDecider final : public StateDecider {
 public:
  PlayerDecider(FighterControl& fighter, const InputManager& input) : fighter_(fighter), input_(input) {}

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

  [[nodiscard]] engine::Vector2 MoveDirection() override { return {input_.moveX, input_.moveY}; }
  [[nodiscard]] bool PushPressed() override { return input_.screenTab; }
  void OnWinStateEntered() override;

 private:
  // Compares with exact zero, with no dead zone at this point: a moveX of 0.01 already counts as
  // held.
  [[nodiscard]] bool StickHeld() const { return input_.moveX != 0.0f || input_.moveY != 0.0f; }
  FighterControl& fighter_;
  const InputManager& input_;
};

}  // namespace fighter
