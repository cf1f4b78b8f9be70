#pragma once
// The base of every fighter state (the State pattern): one object per state,
// built once with the fighter, entered and left by the fighter's ChangeState
// and stepped once per frame while current. When each operation runs is in
// fighter_core.h; the base does nothing and lets anyone enter.

#include "battle/fighter/reload_state_param.h"
#include "battle/fighter/state_id.h"

namespace fighter {

class BasicState {
 public:
  explicit BasicState(StateID id) : _stateID(id) {}
  virtual ~BasicState() = default;
  BasicState(const BasicState&) = delete;
  BasicState& operator=(const BasicState&) = delete;

  [[nodiscard]] StateID ID() const { return _stateID; }

  // ---- the calling contract, in slot order
  /// A power level loaded: take the record from currentPowerData, register effect templates.
  virtual void LoadData() {}
  /// Each frame after ExcuseState; may call the fighter's ChangeState.
  virtual void CheckNextState() {}
  /// Something re-triggered the running state; `param` may be none or of a kind this state ignores.
  virtual void ReloadState(const ReloadStateParam* /*param*/) {}
  /// Each frame while current: timers, movement, spawns.
  virtual void ExcuseState() {}
  virtual void EnterState() {}
  virtual void ExitState() {}
  /// Asked by other states before they change to this one (KI costs, opponent flags).
  [[nodiscard]] virtual bool CanEnterState() { return true; }

 private:
  StateID _stateID;
};

/// The placeholder before the fight starts: does nothing.
class NullState final : public BasicState {
 public:
  NullState() : BasicState(StateID::NullStateID) {}
};

}  // namespace fighter
