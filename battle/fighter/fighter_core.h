#pragma once
// A fighter's rules that need no scene: hit points, KI, power levels, the
// hit it deals next, and the state machine (the State pattern: one
// BasicState object per state, built once; the current one is stepped each
// frame). BaseCharacter (base_character.h) is this plus the fighter's parts
// on its game object; tests drive a FighterCore directly.
//
// Frames of a fight for the player's fighter (frame 0 = InitFighter):
//   0     InitFighter: states built, level 0 loaded (each state's LoadData), currentState = the NullState
//   0..n  per frame: input, then currentState ExcuseState, then CheckNextState: nothing yet
//   n     StartFight: ChangeState(Idle) = NullState ExitState, Idle EnterState, opponent AlertAI(IdleStateID)
//   n+1   Idle ExcuseState (its first), Idle CheckNextState -> ChangeState(Move): exit, enter, alert at once
//   n+2   Move ExcuseState (its first) ...
//   m     a hit (an event between steps) writes HP <= 0: OnDead (the controller ends the battle, lets the
//         opponent win, changes to Dead), then _isDead and the panel's SetHp(0)
//   m+1.. ChangeState does nothing and alerts nobody; HP writes <= 0 are stored, nothing more
//   r     Reborn: HP = maxHP / 2 (the panel shows it), _isDead cleared; the opening's StartFight -> Idle
// Changing to the current state runs its ExitState and EnterState again. A
// state entered in CheckNextState or an event first runs ExcuseState the next frame.
//
// The computer's fighter runs the same cycle without input, with the AI's
// alerts cleared after CheckNextState, and does not alert (alertsOpponent false).

#include <string_view>
#include <vector>

#include "battle/animation/skeleton_animator.h"
#include "battle/data/character_info.h"
#include "battle/fighter/basic_state.h"
#include "battle/fighter/fighter_panel.h"
#include "engine/core/math.h"
#include "foundation/audio/audio_index.h"

namespace fighter {

class FighterCore : public HitDataIndexSetter {
 public:
  FighterCore() = default;
  virtual ~FighterCore() = default;
  FighterCore(const FighterCore&) = delete;
  FighterCore& operator=(const FighterCore&) = delete;

  // ---- data
  std::vector<CharacterInfo> levelPowerInfo;  ///< one per power level, lowest first; fresh copies per fight
  int currentPowerLevel = 0;
  bool isFacingRight = true;
  bool canBeAtkCombo = true;   ///< no rule reads it
  bool canBeDashAtk = false;   ///< the opponent may teleport onto this fighter now
  bool canCounterAtk = false;  ///< this fighter's counter is armed
  bool _isDead = false;
  BasicState* currentState = &nullState_;  ///< owned by the controller (or the NullState here)
  bool trainingMode = false;
  bool _isPause = false;
  int maxHP = 0;  ///< at the current level, boosts included
  int _hp = 0;
  float maxKI = 0.0f;
  float _ki = 0.0f;
  int def = 0;  ///< no rule reads it
  HitDataIndexName currentHitDataIndex = HitDataIndexName::NONE;
  /// ChangeState tells the opponent's AlertAI the new state's id: the player's fighter sets it.
  bool alertsOpponent = false;

  // ---- properties
  /// The level at currentPowerLevel (an empty record, logged, when there is none).
  [[nodiscard]] const CharacterInfo& currentPowerData() const;
  /// The level below the current one (the current one at level 0); read right after a level-up.
  [[nodiscard]] const CharacterInfo& previousPowerData() const;
  [[nodiscard]] bool isMaxPowerLevel() const {
    return static_cast<int>(levelPowerInfo.size()) == currentPowerLevel + 1;
  }
  [[nodiscard]] bool showPowerAura() const { return currentPowerLevel > 0; }
  [[nodiscard]] bool isDead() const { return _isDead; }
  [[nodiscard]] StateID stateID() const { return currentState->ID(); }
  [[nodiscard]] bool isTraining() const { return trainingMode; }
  [[nodiscard]] int HP() const { return _hp; }
  /// Stores `value` unclamped. At or below 0: OnDead once (a dead fighter only stores it).
  /// Above 0, dead or alive (a revive): the panel's SetHp with value / maxHP.
  void SetHP(int value);
  [[nodiscard]] float KI() const { return _ki; }
  /// Stores `value` unclamped, then the panel's SetKi with it.
  void SetKI(float value);

  // ---- fighter operations, in slot order (base behaviour here; the controllers override)
  /// HP = maxHP / 2 (integer division, through SetHP), then alive again.
  virtual void Reborn();
  // NOLINTNEXTLINE(performance-unnecessary-value-param): overrides keep the levels
  virtual void InitFighter(std::vector<CharacterInfo> /*lvPowerInfo*/) {}
  virtual void StartFight() {}
  virtual void PlayAnimation(std::string_view /*animName*/) {}
  virtual void PlaySound(SoundIndex /*index*/) {}
  virtual void OnGetHit(const HitData& /*hit*/, engine::Vector3 /*position*/) {}
  virtual void hitOpponent(engine::Vector3 /*position*/) {}
  /// _isDead, then the panel's SetHp(0). A controller ends the battle first, then calls this.
  virtual void OnDead();
  virtual void OnWin() {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  /// The opponent entered the state `stateID` (only the computer's fighter listens).
  virtual void AlertAI(StateID /*stateID*/) {}
  virtual void AlertUltimateMove() {}

  // ---- hits
  void SetHitDataIndex(HitDataIndexName index) override { currentHitDataIndex = index; }
  /// The first hit of the current level's list with this index, in list order; nullptr when none.
  [[nodiscard]] const HitData* GetHitData(HitDataIndexName index) const;

  // ---- state machine
  /// Dead: nothing. Else the current state's ExitState, switch, the new state's EnterState,
  /// then (alertsOpponent) the opponent's AlertAI with its id.
  void ChangeState(BasicState& nextState);
  /// currentState = this fighter's NullState (InitFighter does it once the states are built).
  void ResetToNullState() { currentState = &nullState_; }
  /// One frame of the state machine: the current state's ExcuseState, then (the state then current) CheckNextState.
  void RunStateCycle();

 protected:
  /// The HUD panel, or nullptr.
  [[nodiscard]] virtual FighterPanel* panel() { return nullptr; }
  /// The other fighter, or nullptr.
  [[nodiscard]] virtual FighterCore* opponent() { return nullptr; }

 private:
  NullState nullState_;
};

}  // namespace fighter
