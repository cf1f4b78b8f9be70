/*
 * Runs the attacks of a fighter as timed states over the parts of their `_parent`. LoadData points
 * a state at the current power level's record and must come before the other calls, since most of
 * them read through `stateData`. EnterState resets what the last use left behind, because the same
 * state objects are entered again and again. ExcuseState then moves the body or spawns effects by
 * comparing `_runStateTime` with times from the record, ReloadState brings in news of a hit or a
 * clash, and ExitState stops or despawns what would otherwise outlive the state.
 */
#include "battle/states/attack_states.h"

#include <string>

#include "battle/animation/animation_index.h"
#include "battle/states/base_skill.h"
#include "engine/core/log.h"

namespace fighter {
namespace {

constexpr std::string_view kComboAnimations[4] = {AnimationIndex::ATK_COMBO_0, AnimationIndex::ATK_COMBO_1,
                                                  AnimationIndex::ATK_COMBO_2, AnimationIndex::ATK_COMBO_3};

// Drops z, because the lunges are moved by a 2D vector.
engine::Vector2 Xy(engine::Vector3 v) { return {v.x, v.y}; }

/// Spawns `prefab` at the body-space `offset` pointing along `right`.
EffectId SpawnAt(FighterControl& fighter, std::string_view prefab, engine::Vector3 offset, engine::Vector3 right) {
  // An empty name means the record has no such effect; 0 stands for "nothing spawned", and the
  // beam code tests for it before keeping an id.
  if (prefab.empty()) return 0;
  return fighter.parts().SpawnPrefab(prefab, fighter.CalculatorSpawnPosition(offset), right);
}

}  // namespace

// ---- combo step

void AtkComboState::LoadData() {
  // Runs again after a level-up. `stateData` points into the level's own list instead of copying
  // the step, so that list must stay in place while the state is in use.
  const auto& steps = _parent.currentPowerData().atkData;
  stateData = _comboIndex < static_cast<int>(steps.size()) ? &steps[static_cast<std::size_t>(_comboIndex)] : nullptr;
  if (stateData == nullptr) engine::Log::Error("fighter has no record for combo step " + std::to_string(_comboIndex));
}

void AtkComboState::EnterState() {
  // A step without a record still enters, with a default record in its place; ExcuseState then
  // sees the null `stateData` and does not lunge.
  static const AtkStateData kNone;
  const AtkStateData& data = stateData != nullptr ? *stateData : kNone;
  FighterParts& parts = _parent.parts();
  _runStateTime = 0.0f;
  _atkSpeed = data.spdMax;
  // Taken once, before the turn below: on the ground it follows `isFacingRight` as it stood on
  // entry, and the lunge keeps this direction to its end.
  _atkDirection = Xy(_parent.GetAtkDirection());
  _isHitOP = _isHitBlock = false;
  // The mask keeps the index inside the four names: 3 stays 3, and 5 would become 1.
  parts.Play(kComboAnimations[_comboIndex & 3]);
  _parent.UpdateFacingEnemy();
  parts.RunGhostFx(_parent.currentPowerData().ghostColor);
  parts.PlaySound(data.atkSound);
}

// When the parameter is not an AtkReloadParam the cast gives null and both flags keep their
// values.
void AtkComboState::ReloadState(const ReloadStateParam* param) {
  if (const auto* atk = ReloadParamAs<AtkReloadParam>(param)) {
    _isHitOP = atk->isHitOP;
    _isHitBlock = atk->isHitBlock;
  }
}

void AtkComboState::ExcuseState() {
  FighterParts& parts = _parent.parts();
  // Either flag ends the lunge at once, so the fighter does not slide on through an opponent it
  // has reached; otherwise it ends at `moveTime`.
  if (stateData != nullptr && !_isHitOP && !_isHitBlock && _runStateTime < stateData->moveTime) {
    parts.moveATK(_atkDirection * (_atkSpeed * dt()));
    // May end one frame below zero, as the lunge always did.
    if (_atkSpeed > 0.0f) {
      // Friction takes off a fixed amount per second. With speed 0.1, friction 20 and dt 0.02 the
      // result is -0.3, so the next frame moves back by 0.006 and then sets the speed to 0.
      _atkSpeed -= stateData->friction * dt();
    } else {
      _atkSpeed = 0.0f;
    }
  } else {
    parts.StopGhostFx();
  }
  _runStateTime += dt();
}

void AtkComboState::ExitState() {
  // The KI reward is paid on the way out, so a step gives it once however often it was reloaded,
  // and only when `_isHitOP` was set.
  if (_isHitOP && _parent.KI() < _parent.currentPowerData().maxKI) _parent.SetKI(_parent.KI() + 5.0f);
  _parent.parts().StopGhostFx();
}

// ---- SuperMove

void SuperMoveState::LoadData() { stateData = &_parent.currentPowerData().superMoveData; }

void SuperMoveState::EnterState() {
  FighterParts& parts = _parent.parts();
  _runStateTime = 0.0f;
  _pushSpeed = stateData->spdMax;
  _atkDirection = Xy(_parent.GetAtkDirection());
  _isHitOP = false;
  parts.Play(AnimationIndex::SUPER_ATK_DASH);
  parts.RunGhostFx(_parent.currentPowerData().ghostColor);
  parts.PlaySound(stateData->pushSound);
  parts.ShakeShort();
}

// Turns the dash into the blow. The parameter is not read: being called is the whole message, and
// a second call restarts the timer again.
void SuperMoveState::ReloadState(const ReloadStateParam* /*param*/) {
  FighterParts& parts = _parent.parts();
  _isHitOP = true;
  // The time now counts from the blow. Going back to 0 does not resume the dash, because
  // `_isHitOP` keeps ExcuseState out of that branch.
  _runStateTime = 0.0f;
  parts.StopGhostFx();
  parts.Play(AnimationIndex::SUPER_ATK);  // already playing after a blocked blow: goes on
  parts.PlaySound(stateData->atkSound);
}

void SuperMoveState::ExcuseState() {
  FighterParts& parts = _parent.parts();
  if (!_isHitOP && _runStateTime < stateData->moveTime) {
    parts.moveATK(_atkDirection * (_pushSpeed * dt()));
    // Friction here is a share of the current speed, unlike the combo step's fixed loss: speed 10
    // with friction 2 and dt 0.1 gives 8, then 6.4, so the dash slows ever more gently until
    // `moveTime`.
    _pushSpeed = _pushSpeed > 0.0f ? _pushSpeed - stateData->friction * _pushSpeed * dt() : 0.0f;
  } else {
    parts.StopGhostFx();
  }
  _runStateTime += dt();
}

void SuperMoveState::ExitState() { _parent.parts().StopGhostFx(); }

// ---- NormalMove (KI blast)

void NormalMoveState::LoadData() {
  stateData = &_parent.currentPowerData().normalMoveData;
  FighterParts& parts = _parent.parts();
  // Registers the prefab with 5 preloaded and a limit of 10. Empty names are skipped here just as
  // SpawnAt skips them.
  if (!stateData->projectile.prefab.empty()) parts.AddNewPrefab(stateData->projectile.prefab, 5, 10);
  if (!stateData->particleFx.prefab.empty()) parts.AddNewPrefab(stateData->particleFx.prefab, 3, 10);
}

// EnterState subtracts the cost without looking, so this check has to pass first to keep KI from
// going below zero. KI equal to the cost is enough.
bool NormalMoveState::CanEnterState() { return stateData != nullptr && _parent.KI() >= stateData->kiCost; }

void NormalMoveState::EnterState() {
  FighterParts& parts = _parent.parts();
  _parent.SetKI(_parent.KI() - stateData->kiCost);
  _parent.ForceFacingEnemy();
  parts.PlaySound(SoundIndex::NORMAL_SKILL);
  parts.Play(isLeftHand ? AnimationIndex::NORMAL_SKILL_0 : AnimationIndex::NORMAL_SKILL_1);
  isSpawnParticle = isSpawnProjectile = false;
  _runStateTime = 0.0f;
}

void NormalMoveState::ExcuseState() {
  // Time advances before the checks, so an effect with `timeCreate` 0 appears in the first frame
  // that has a dt above 0.
  _runStateTime += dt();
  if (!isSpawnParticle && _runStateTime > stateData->particleFx.timeCreate) {
    // Set before spawning, so an empty prefab also counts as done and is not tried again each
    // frame.
    isSpawnParticle = true;
    SpawnAt(_parent, stateData->particleFx.prefab, stateData->particleFx.offset, _parent.GetOpDirection());
  }
  if (!isSpawnProjectile && _runStateTime > stateData->projectile.timeCreate) {
    isSpawnProjectile = true;
    const EffectId blast =
        SpawnAt(_parent, stateData->projectile.prefab, stateData->projectile.offset, _parent.GetOpDirection());
    // The blast needs its owner before it can act, so it is started in the frame it is spawned; an
    // object without a skill is left alone.
    if (BaseSkill* skill = _parent.parts().SkillOf(blast)) skill->StartSkill(_parent);
  }
}

// Swaps the hand for the next use, even when the state ended before the blast left. Starting from
// false, the first use plays NORMAL_SKILL_1 and the second NORMAL_SKILL_0.
void NormalMoveState::ExitState() { isLeftHand = !isLeftHand; }

// ---- Counter

void CounterState::LoadData() {
  stateData = &_parent.currentPowerData().counterStateData;
  FighterParts& parts = _parent.parts();
  for (const ParticleEffect& fx : stateData->particleFx) {
    if (!fx.prefab.empty()) parts.AddNewPrefab(fx.prefab, 1, 5);
  }
  for (const Projectile& shot : stateData->projectile) {
    if (!shot.prefab.empty()) parts.AddNewPrefab(shot.prefab, 1, 5);
  }
}

void CounterState::EnterState() {
  FighterParts& parts = _parent.parts();
  // Stays set for the whole state, also after the counter has fired, and is cleared in ExitState.
  _parent.canCounterAtk = true;
  parts.Play(AnimationIndex::COUNTER_PREPARE);
  parts.RunGhostFx(_parent.currentPowerData().ghostColor);
  parts.PlaySound(SoundIndex::COUNTER);
  counterActive = false;
  _runStateTime = 0.0f;
  spawnProjectileIndex = spawnFXIndex = 0;
  _counterSpeed = stateData->spd;
  _counterDirection = Xy(_parent.GetAtkDirection());
}

void CounterState::ReloadState(const ReloadStateParam* /*param*/) {
  // Switches ExcuseState from the lunge to the timed spawns. The timer restarts with it, so each
  // `timeCreate` in the record counts from the moment the counter fires, not from entry.
  counterActive = true;
  _runStateTime = 0.0f;
  _parent.parts().Play(AnimationIndex::COUNTER);
  _parent.parts().StopGhostFx();
  _parent.ForceFacingEnemy();
}

void CounterState::ExcuseState() {
  FighterParts& parts = _parent.parts();
  if (counterActive) {
    const auto& shots = stateData->projectile;
    for (std::size_t i = 0; i < shots.size(); ++i) {
      // `spawnProjectileIndex` counts the shots already fired from the front of the list, so the
      // list must be in ascending `timeCreate`. With times 0.1 and 0.3, a frame at 0.2 fires shot
      // 0 and moves the index to 1; at 0.35 shot 0 fails the index test and shot 1 fires.
      if (shots[i].timeCreate < _runStateTime && static_cast<int>(i) >= spawnProjectileIndex) {
        // The direction is asked for again at each shot, not taken from the lunge.
        const EffectId shot = SpawnAt(_parent, shots[i].prefab, shots[i].offset, _parent.GetAtkDirection());
        if (BaseSkill* skill = parts.SkillOf(shot)) skill->StartSkill(_parent);
        ++spawnProjectileIndex;
      }
    }
    const auto& fxs = stateData->particleFx;
    for (std::size_t i = 0; i < fxs.size(); ++i) {
      if (fxs[i].timeCreate < _runStateTime && static_cast<int>(i) >= spawnFXIndex) {
        SpawnAt(_parent, fxs[i].prefab, fxs[i].offset, _parent.GetAtkDirection());
        ++spawnFXIndex;
      }
    }
  } else if (_runStateTime < stateData->moveTime) {
    parts.moveATK(_counterDirection * (_counterSpeed * dt()));
    // With speed 10 and friction 0.9 the frames move at 10, 9 and 8.1.
    _counterSpeed *= stateData->friction;  // per frame, not scaled by dt
  } else {
    parts.StopGhostFx();
  }
  _runStateTime += dt();
}

void CounterState::ExitState() {
  _parent.canCounterAtk = false;
  _parent.parts().StopGhostFx();
}

// ---- UltimateMove (beam)

void UltimateMoveState::LoadData() {
  stateData = &_parent.currentPowerData().ultimateMoveData;
  FighterParts& parts = _parent.parts();
  for (const ParticleEffect& fx : stateData->prepareFx) {
    if (!fx.prefab.empty()) parts.AddNewPrefab(fx.prefab, 1, 5);
  }
  for (const ParticleEffect& fx : stateData->auraFx) {
    if (!fx.prefab.empty()) parts.AddNewPrefab(fx.prefab, 1, 5);
  }
  if (!stateData->projectile.prefab.empty()) parts.AddNewPrefab(stateData->projectile.prefab, 1, 1);
}

// Guards the subtraction in EnterState, as for the KI blast.
bool UltimateMoveState::CanEnterState() { return stateData != nullptr && _parent.KI() >= stateData->kiCost; }

void UltimateMoveState::EnterState() {
  FighterParts& parts = _parent.parts();
  _parent.ForceFacingEnemy();
  _parent.SetKI(_parent.KI() - stateData->kiCost);
  parts.PlaySound(SoundIndex::FINAL_SKILL_CHARGE);
  parts.Play(AnimationIndex::ULTIMATE_SKILL);
  // Fixed for the whole state: the beam and its effects keep this direction even if the opponent
  // moves during the charge.
  atkDirection = _parent.GetOpDirection();
  _runStateTime = 0.0f;
  spawnPrepareFxIndex = spawnAuraFxIndex = 0;
  isSpawnProjectile = false;
  hitUltimateMove = false;
  superSkill = nullptr;
  beam_ = 0;
  // Far longer than the state is meant to need; ExitState cuts it short.
  if (_parent.side().haptics && parts.isVibrateOn()) parts.Vibrate(10000, 20);
}

// Spawns the entries of `list` that are due, with `index` as the count already spawned, so the
// list must be in ascending `timeCreate`. Ids of effects that do not remove themselves go to
// `kept`, whose owner has to despawn them.
void UltimateMoveState::SpawnTimed(const std::vector<ParticleEffect>& list, int& index, std::vector<EffectId>& kept) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].timeCreate < _runStateTime && static_cast<int>(i) >= index) {
      const EffectId fx = SpawnAt(_parent, list[i].prefab, list[i].offset, atkDirection);
      if (!list[i].isAutoDestroy && fx != 0) kept.push_back(fx);
      ++index;
    }
  }
}

void UltimateMoveState::ExcuseState() {
  FighterParts& parts = _parent.parts();
  if (_runStateTime < stateData->chargeEnergyTime) {
    // The flag doubles as the "already told" mark: it is false on the first charging frame, so the
    // opponent is alerted then and not on the following ones.
    if (!_parent.canBeDashAtk) {
      _parent.canBeDashAtk = true;
      if (FighterControl* op = _parent.opponentControl()) op->AlertUltimateMove();
    }
  } else {
    _parent.canBeDashAtk = false;
  }
  // Runs before the launch below, so a prepare effect that falls due in the launch frame is
  // already in the list LaunchBeam empties.
  SpawnTimed(stateData->prepareFx, spawnPrepareFxIndex, prepareFxSpawn);
  SpawnTimed(stateData->auraFx, spawnAuraFxIndex, auraFxSpawn);
  if (!isSpawnProjectile && _runStateTime > stateData->projectile.timeCreate) {
    isSpawnProjectile = true;
    LaunchBeam();
    parts.ShakeShort();
  }
  // Pushes count only after the clash has been reported, and the decider is not asked before that.
  if (hitUltimateMove && decider_.PushPressed() && superSkill != nullptr) {
    superSkill->OwnerPushSpeed(stateData->pushSpeed);
    if (_parent.side().pushButton) parts.TrackEvent("PUSH_BTN");
  }
  _runStateTime += dt();
}

void UltimateMoveState::LaunchBeam() {
  FighterParts& parts = _parent.parts();
  parts.PlaySound(SoundIndex::FINAL_SKILL_LAUNCH);
  beam_ = SpawnAt(_parent, stateData->projectile.prefab, stateData->projectile.offset, atkDirection);
  superSkill = parts.SkillOf(beam_);
  if (superSkill != nullptr) superSkill->StartSkill(_parent);
  // Kept with the aura effects so that ExitState despawns the beam with them.
  if (!stateData->projectile.isAutoDestroy && beam_ != 0) auraFxSpawn.push_back(beam_);
  // The charge-up visuals end as the beam leaves; one that falls due later is kept until
  // ExitState.
  for (EffectId fx : prepareFxSpawn) parts.DespawnPrefab(fx);
  prepareFxSpawn.clear();
}

void UltimateMoveState::ReloadState(const ReloadStateParam* param) {
  const auto* beam = ReloadParamAs<SuperSkillReloadParam>(param);
  if (beam == nullptr) return;
  FighterParts& parts = _parent.parts();
  // The outcomes are tested in this order and the first match wins, so a lost clash goes to the
  // losing hit even if other flags are set. Both endings return at once, since they leave this
  // state.
  if (beam->isLosehitFight) {
    parts.ShowPushButton(false);
    const HitData* lose = _parent.FindHitChecked(HitDataIndexName::ULTIMATE_MOVE_LOSE, "a lost beam clash");
    if (lose != nullptr) {
      _parent.OnGetHit(*lose, {});
    } else {
      // Without the losing hit nothing would take the fighter out of the clash.
      _parent.ChangeState(*_parent.idleState);
    }
    return;
  }
  if (beam->isEndSkill) {
    _parent.ChangeState(*_parent.idleState);
    return;
  }
  if (beam->isHitSuperSkill) {
    hitUltimateMove = true;
    if (_parent.side().pushButton) parts.ShowPushButton(true);
  }
}

void UltimateMoveState::ExitState() {
  FighterParts& parts = _parent.parts();
  _parent.canBeDashAtk = false;
  // Covers every way out, including a hit during the charge when no beam exists yet. Clearing the
  // lists keeps their reserved room for the next beam and prevents a second despawn of the same
  // ids.
  for (EffectId fx : auraFxSpawn) parts.DespawnPrefab(fx);
  for (EffectId fx : prepareFxSpawn) parts.DespawnPrefab(fx);
  auraFxSpawn.clear();
  prepareFxSpawn.clear();
  superSkill = nullptr;
  beam_ = 0;
  if (_parent.side().haptics) parts.CancelVibrate();
}

}  // namespace fighter
