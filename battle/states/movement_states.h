#pragma once
// The movement states of both fighters: Idle, Move (free flight), Block,
// ChargeEnergy (KI charge and the transform) and Dash (the teleport). The
// bodies are shared; CheckNextState asks the side's decider.
//
// Frames of a charge at full KI below the last level (frame e = entry):
//   e    KI -= 50, PowerUpLevel, transform aura, "Tranform_1_1", waitTime = tranformTime
//   e+1.. waitTime -= dt each frame; CHARGE released here does not leave (the wait runs)
//   w    waitTime < 0: charging starts (aura, shake, "buff_power_2_1_2"); KI += recoverySpd * dt a frame
//   m    KI reached maxKI: aura hidden, "idle_3_1"; the state stays until an input leaves it

#include "battle/data/state_data.h"
#include "battle/fighter/basic_state.h"
#include "battle/states/fighter_control.h"
#include "battle/states/state_decider.h"

namespace fighter {

/// The shared base of the bodies: the owner and its side's decider.
class FighterState : public BasicState {
 public:
  FighterState(StateID id, FighterControl& parent, StateDecider& decider)
      : BasicState(id), _parent(parent), decider_(decider) {}
  [[nodiscard]] FighterControl& parent() const { return _parent; }

 protected:
  [[nodiscard]] float dt() const { return _parent.parts().deltaTime(); }
  FighterControl& _parent;
  StateDecider& decider_;
};

class IdleState final : public FighterState {
 public:
  IdleState(FighterControl& parent, StateDecider& decider) : FighterState(StateID::IdleStateID, parent, decider) {}
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override { decider_.Next(*this); }
};

class MoveState final : public FighterState {
 public:
  MoveState(FighterControl& parent, StateDecider& decider) : FighterState(StateID::MoveStateID, parent, decider) {}
  void LoadData() override;
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override { decider_.Next(*this); }

  engine::Vector2 _velocity;
  float smoothedMovementFactor = 20.0f;
  engine::Vector2 moveSpeed;
  float timeSpamFX = 0.0f;  ///< cooldown of the dust effects

 private:
  void Animate(engine::Vector2 stick);
};

class BlockState final : public FighterState {
 public:
  BlockState(FighterControl& parent, StateDecider& decider) : FighterState(StateID::BlockStateID, parent, decider) {}
  void EnterState() override;
  /// A blocked hit: turn to the opponent.
  void ReloadState(const ReloadStateParam* param) override;
  void CheckNextState() override { decider_.Next(*this); }
};

class ChargeEnergyState final : public FighterState {
 public:
  ChargeEnergyState(FighterControl& parent, StateDecider& decider)
      : FighterState(StateID::ChargeEnergyStateID, parent, decider) {}
  void EnterState() override;
  void ExcuseState() override;
  void ExitState() override;
  void CheckNextState() override { decider_.Next(*this); }

  bool isActiveCharge = false;
  float waitTime = 0.0f;
  bool isMaxKi = false;
};

class DashState final : public FighterState {
 public:
  DashState(FighterControl& parent, StateDecider& decider) : FighterState(StateID::DashStateID, parent, decider) {}
  void LoadData() override;
  /// The opponent is open (canBeDashAtk) and KI covers the cost.
  [[nodiscard]] bool CanEnterState() override;
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override { decider_.Next(*this); }
  /// A chained teleport: the entry steps again, without a state change or an alert.
  void Restart() { EnterState(); }

  const DashStateData* stateData = nullptr;
  float _runStateTime = 0.0f;
  bool isAtk = false;
};

}  // namespace fighter
