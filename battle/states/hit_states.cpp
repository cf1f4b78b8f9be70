/*
 * Drives a fighter's body while it is stunned, thrown, dying or celebrating. The two hit states
 * turn hitData into a direction away from the opponent and a starting speed, then push the body
 * each frame until moveTime is spent, so the hit has to be filled in before they are entered or
 * reloaded. The dead and win states pull the body down with gravity of their own and take the
 * velocity back from the mover after each step. Both choose at entry between a standing and an
 * airborne course, and finish the airborne one on landing.
 */
#include "battle/states/hit_states.h"

#include <cmath>

#include "battle/animation/animation_index.h"

namespace fighter {
namespace {

// Drops z, so the knock-back stays in the xy plane.
engine::Vector2 AwayFromOpponent(const FighterControl& fighter) {
  const engine::Vector3 op = fighter.GetOpDirection();
  return {-op.x, -op.y};
}

/// speed -= friction * speed * dt, stopping at 0.
float Decay(float speed, float friction, float dt) { return speed > 0.0f ? speed - friction * speed * dt : 0.0f; }

}  // namespace

// ---- HitNormal

void HitNormalState::Start() {
  // Shared by entry and reload; the sorting order and the decider's notice belong to the entry
  // alone.
  _parent.ForceFacingEnemy();
  if (hitData.hitDirection == HitDirection::Vertical) {
    _parent.parts().Play(AnimationIndex::HIT_NORMAL_0);
  } else if (hitData.hitDirection == HitDirection::Horizontal) {
    _parent.parts().Play(AnimationIndex::HIT_NORMAL_1);
  }
  hitDirection = AwayFromOpponent(_parent);
  _runStateTime = 0.0f;
  _hitSpeed = hitData.pushForce;
}

void HitNormalState::EnterState() {
  _parent.parts().SetSprSortingOrder(0);
  Start();
  decider_.OnHitStateEntered();
}

void HitNormalState::ReloadState(const ReloadStateParam* /*param*/) { Start(); }

void HitNormalState::ExcuseState() {
  // Only the push ends with moveTime. The clock below runs on, and leaving the state is up to the
  // decider.
  if (_runStateTime < hitData.moveTime) {
    _parent.parts().move(hitDirection * (_hitSpeed * dt()));
    // Decays after the move, so the first frame travels at the full pushForce. With push 600,
    // friction 5 and dt 0.02 the body moves 12 units, then the speed falls by 60 to 540.
    _hitSpeed = Decay(_hitSpeed, hitData.friction, dt());
  }
  _runStateTime += dt();
}

void HitNormalState::ExitState() { _parent.parts().SetSprSortingOrder(exitSortingOrder_); }

// ---- HitHard

void HitHardState::EnterState() {
  FighterParts& parts = _parent.parts();
  // Opens this fighter to a teleport: the opponent's DashState::CanEnterState reads this flag.
  _parent.canBeDashAtk = true;
  _parent.ForceFacingEnemy();
  parts.Play(AnimationIndex::HIT_HARD);
  parts.RunGhostFx(_parent.currentPowerData().ghostColor);
  parts.SetSprSortingOrder(0);
  _runStateTime = 0.0f;
  _hitSpeed = hitData.pushForce;
  hitDirection = AwayFromOpponent(_parent);
  decider_.OnHitStateEntered();
}

void HitHardState::ReloadState(const ReloadStateParam* /*param*/) {
  FighterParts& parts = _parent.parts();
  _parent.ForceFacingEnemy();
  parts.RunGhostFx(_parent.currentPowerData().ghostColor);
  parts.Play(AnimationIndex::HIT_HARD);
  _parent.UpdateFacingEnemy();
  hitDirection = AwayFromOpponent(_parent);
  _runStateTime = 0.0f;
  _hitSpeed = hitData.pushForce;
}

void HitHardState::ExcuseState() {
  FighterParts& parts = _parent.parts();
  if (_runStateTime < hitData.moveTime) {
    // A bounce turns the direction and keeps the speed; wall and ceiling are tested separately, so
    // a corner turns both axes.
    if (parts.hitWall()) hitDirection.x = -hitDirection.x;
    if (parts.hitSky()) hitDirection.y = -hitDirection.y;
    if (parts.becameGroundedThisFrame()) {
      // Landing ends the sideways slide, shows the body lying down and closes the dash window.
      hitDirection.x = 0.0f;
      parts.Play(AnimationIndex::DEAD);
      parts.SpawnGroundSmashFX();
      _parent.UpdateFacingEnemy();
      _parent.canBeDashAtk = false;
      parts.PlaySound(SoundIndex::GROUND_SMASH);
    }
    parts.move(hitDirection * (_hitSpeed * dt()));
    _hitSpeed = Decay(_hitSpeed, hitData.friction, dt());
  } else {
    parts.StopGhostFx();
  }
  _runStateTime += dt();
}

void HitHardState::ExitState() {
  _parent.canBeDashAtk = false;
  // The state can be left before moveTime is spent, so the trail is stopped here as well as in the
  // frame step.
  _parent.parts().StopGhostFx();
  _parent.parts().SetSprSortingOrder(exitSortingOrder_);
}

// ---- Dead

void DeadState::ShowDeath() {
  FighterParts& parts = _parent.parts();
  parts.Play(AnimationIndex::DEAD);
  parts.SpawnGroundSmashFX();
  _parent.UpdateFacingEnemy();
  parts.PlaySound(SoundIndex::GROUND_SMASH);
  parts.StartShowDeadOne();
}

void DeadState::EnterState() {
  FighterParts& parts = _parent.parts();
  // A standing fighter dies on the spot. Returning here skips the trail and the throw.
  if (parts.isGrounded()) {
    ShowDeath();
    return;
  }
  parts.RunGhostFx(_parent.currentPowerData().ghostColor);
  parts.Play(AnimationIndex::DEAD);
  // Thrown away from the opponent; the fall speed carries over from a revive.
  _velocity.x = _parent.isFacingRight ? -500.0f : 500.0f;
}

void DeadState::ExcuseState() {
  FighterParts& parts = _parent.parts();
  if (!parts.isGrounded()) {
    _velocity.y -= gravity * dt();
    // Friction works on the size and the sign is put back after, so the throw stops at 0 instead
    // of reversing: -500 with friction 300 and dt 0.02 becomes -494.
    const float size = std::fabs(_velocity.x) - friction * dt();
    _velocity.x = size > 0.0f ? std::copysign(size, _velocity.x) : 0.0f;
    parts.move(_velocity * dt());
    _velocity = parts.velocity();
  }
  // Stands outside the airborne branch, so a landing also counts when the fighter is already
  // grounded at the top of the frame.
  if (parts.becameGroundedThisFrame()) {
    parts.StopGhostFx();
    ShowDeath();
  }
}

// ---- Win

void WinState::EnterState() {
  FighterParts& parts = _parent.parts();
  decider_.OnWinStateEntered();
  _parent.StopFacingEnemy();
  // In the air the falling pose stands in until the landing check in ExcuseState starts the win
  // animation.
  parts.Play(parts.isGrounded() ? AnimationIndex::WIN : AnimationIndex::MOVE_DOWN);
}

void WinState::ExcuseState() {
  FighterParts& parts = _parent.parts();
  if (!parts.isGrounded()) {
    _velocity.y -= gravity * dt();
    parts.move(_velocity * dt());
    _velocity = parts.velocity();
  }
  if (parts.becameGroundedThisFrame()) parts.Play(AnimationIndex::WIN);
}

}  // namespace fighter
