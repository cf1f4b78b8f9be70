#pragma once
// The hit, dead and win states of both fighters. The hit rules
// (battle/hits/hit_rules.cpp) give a HitData to HitNormal or HitHard before
// entering or re-triggering it. Dead and Win carry the placeholder's id and
// have no transitions.

#include <cstddef>

#include "battle/data/hit_data.h"
#include "battle/states/movement_states.h"

namespace fighter {

/// Room for a hit's spark path in the hit states' copy of the hit, so taking a hit allocates nothing.
inline constexpr std::size_t kHitFxPathCapacity = 64;

class HitNormalState final : public FighterState {
 public:
  HitNormalState(FighterControl& parent, StateDecider& decider, int exitSortingOrder)
      : FighterState(StateID::HitNormalStateID, parent, decider), exitSortingOrder_(exitSortingOrder) {
    hitData.hitFx.reserve(kHitFxPathCapacity);
  }
  void EnterState() override;
  /// A further hit while stunned: knock-back and stun restart.
  void ReloadState(const ReloadStateParam* param) override;
  void ExcuseState() override;
  void ExitState() override;
  void CheckNextState() override { decider_.Next(*this); }

  HitData hitData;
  engine::Vector2 hitDirection;
  float _runStateTime = 0.0f;
  float _hitSpeed = 0.0f;

 private:
  void Start();
  int exitSortingOrder_;
};

class HitHardState final : public FighterState {
 public:
  HitHardState(FighterControl& parent, StateDecider& decider, int exitSortingOrder)
      : FighterState(StateID::HitHardStateID, parent, decider), exitSortingOrder_(exitSortingOrder) {
    hitData.hitFx.reserve(kHitFxPathCapacity);
  }
  void EnterState() override;
  void ReloadState(const ReloadStateParam* param) override;
  void ExcuseState() override;
  void ExitState() override;
  void CheckNextState() override { decider_.Next(*this); }

  HitData hitData;
  engine::Vector2 hitDirection;
  float _runStateTime = 0.0f;
  float _hitSpeed = 0.0f;

 private:
  int exitSortingOrder_;
};

class DeadState final : public FighterState {
 public:
  DeadState(FighterControl& parent, StateDecider& decider) : FighterState(StateID::NullStateID, parent, decider) {}
  void EnterState() override;
  void ExcuseState() override;

  float gravity = 900.0f;
  float friction = 300.0f;
  engine::Vector2 _velocity;

 private:
  void ShowDeath();
};

class WinState final : public FighterState {
 public:
  WinState(FighterControl& parent, StateDecider& decider) : FighterState(StateID::NullStateID, parent, decider) {}
  void EnterState() override;
  void ExcuseState() override;

  float gravity = 500.0f;
  engine::Vector2 _velocity;
};

}  // namespace fighter
