#pragma once
// The attack states of both fighters: the four combo steps, SuperMove (the
// strong dash), NormalMove (the KI blast), Counter and UltimateMove (the
// beam). Bodies shared; CheckNextState asks the side's decider.
//
// Frames of an ultimate that wins its clash (frame e = entry):
//   e      KI -= kiCost, "Skill_Ultimate_1", vibration 10000 ms (when "VibrateOn")
//   e..c   canBeDashAtk while the state time is below chargeEnergyTime (the opponent told once)
//   l      state time > projectile.timeCreate: the beam spawned and started; prepare effects despawned
//   k      the beams meet, both see their opponent: ReloadState(false, true, false): push button shown
//   k..    each push tap adds pushSpeed to the beam ("PUSH_BTN" tracked)
//   z      the beam's final hit: ReloadState(true, false, false): Idle; exit despawns the beam, cancels the vibration

#include <vector>

#include "battle/data/state_data.h"
#include "battle/states/fighter_parts.h"
#include "battle/states/movement_states.h"

namespace fighter {

class BaseSkill;

class AtkComboState final : public FighterState {
 public:
  AtkComboState(FighterControl& parent, StateDecider& decider, int comboIndex)
      : FighterState(StateID::AtkComboStateID, parent, decider), _comboIndex(comboIndex) {}
  void LoadData() override;
  void EnterState() override;
  /// An AtkReloadParam: the step's hit landed or was blocked.
  void ReloadState(const ReloadStateParam* param) override;
  void ExcuseState() override;
  void ExitState() override;
  void CheckNextState() override { decider_.Next(*this); }

  int _comboIndex;
  float _runStateTime = 0.0f;
  const AtkStateData* stateData = nullptr;
  float _atkSpeed = 0.0f;
  bool _isHitOP = false;
  bool _isHitBlock = false;
  engine::Vector2 _atkDirection;
};

class SuperMoveState final : public FighterState {
 public:
  SuperMoveState(FighterControl& parent, StateDecider& decider)
      : FighterState(StateID::SuperMoveStateID, parent, decider) {}
  void LoadData() override;
  void EnterState() override;
  /// The dash connected (blocked or not), or its blow was blocked: the timer restarts.
  void ReloadState(const ReloadStateParam* param) override;
  void ExcuseState() override;
  void ExitState() override;
  void CheckNextState() override { decider_.Next(*this); }

  float _runStateTime = 0.0f;
  float _pushSpeed = 0.0f;
  engine::Vector2 _atkDirection;
  bool _isHitOP = false;
  const SuperMoveData* stateData = nullptr;
};

class NormalMoveState final : public FighterState {
 public:
  NormalMoveState(FighterControl& parent, StateDecider& decider)
      : FighterState(StateID::NormalMoveStateID, parent, decider) {}
  void LoadData() override;
  [[nodiscard]] bool CanEnterState() override;
  void EnterState() override;
  void ExcuseState() override;
  void ExitState() override;
  void CheckNextState() override { decider_.Next(*this); }

  bool isLeftHand = false;
  float _runStateTime = 0.0f;
  const NormalMoveData* stateData = nullptr;
  bool isSpawnParticle = false;
  bool isSpawnProjectile = false;
};

class CounterState final : public FighterState {
 public:
  CounterState(FighterControl& parent, StateDecider& decider)
      : FighterState(StateID::CounterStateID, parent, decider) {}
  void LoadData() override;
  void EnterState() override;
  /// The counter answered a hit, or its lunge was blocked: it fires.
  void ReloadState(const ReloadStateParam* param) override;
  void ExcuseState() override;
  void ExitState() override;
  void CheckNextState() override { decider_.Next(*this); }

  float _runStateTime = 0.0f;
  float _counterSpeed = 0.0f;
  engine::Vector2 _counterDirection;
  bool counterActive = false;
  const CounterStateData* stateData = nullptr;
  int spawnProjectileIndex = 0;
  int spawnFXIndex = 0;
};

class UltimateMoveState final : public FighterState {
 public:
  UltimateMoveState(FighterControl& parent, StateDecider& decider)
      : FighterState(StateID::UltimateMoveStateID, parent, decider) {
    // The effects of one beam kept at once, with room to spare: a beam allocates nothing.
    prepareFxSpawn.reserve(8);
    auraFxSpawn.reserve(8);
  }
  void LoadData() override;
  [[nodiscard]] bool CanEnterState() override;
  void EnterState() override;
  void ExcuseState() override;
  /// A SuperSkillReloadParam from the beam: lost clash, final hit, or clash started.
  void ReloadState(const ReloadStateParam* param) override;
  void ExitState() override;
  void CheckNextState() override { decider_.Next(*this); }

  float _runStateTime = 0.0f;
  const UltimateMoveData* stateData = nullptr;
  std::vector<EffectId> prepareFxSpawn;
  std::vector<EffectId> auraFxSpawn;
  bool isSpawnProjectile = false;
  int spawnPrepareFxIndex = 0;
  int spawnAuraFxIndex = 0;
  engine::Vector3 atkDirection;
  bool hitUltimateMove = false;
  BaseSkill* superSkill = nullptr;  ///< the spawned beam; valid while it is in auraFxSpawn

 private:
  void LaunchBeam();
  void SpawnTimed(const std::vector<ParticleEffect>& list, int& index, std::vector<EffectId>& kept);
  EffectId beam_ = 0;
};

}  // namespace fighter
