/*
 * Moves and animates a fighter through idling, free flight, blocking, charging KI and teleporting.
 * Each body acts through the owner's parts and leaves the choice of the next state to the decider.
 * Flight and dash take their numbers from the current power level in LoadData, so a new level
 * reaches them only when that runs again, while charging looks the level up as it goes. Charge and
 * dash both begin with a wait in frame time before the KI gain or the jump to the opponent.
 */
#include "battle/states/movement_states.h"

#include <algorithm>
#include <cmath>

#include "battle/animation/animation_index.h"

namespace fighter {
namespace {

// The clamp keeps a long frame from overshooting: dt 0.1 with factor 20 gives t = 2, which lands
// exactly on b.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

}  // namespace

// ---- Idle

void IdleState::EnterState() { _parent.parts().Play(AnimationIndex::IDLE); }

void IdleState::ExcuseState() { _parent.UpdateFacingEnemy(); }

// ---- Move

void MoveState::LoadData() { moveSpeed = _parent.currentPowerData().moveSpd; }

// Takes over the mover's velocity, so flight blends on from the motion the fighter already has.
void MoveState::EnterState() { _velocity = _parent.parts().velocity(); }

void MoveState::ExcuseState() {
  FighterParts& parts = _parent.parts();
  const float step = dt();
  const engine::Vector2 stick = decider_.MoveDirection();
  // Closes a share of the gap each frame. With dt 0.02 and factor 20 the share is 0.4: from 0
  // towards 300 the speed goes to 120, then 192.
  _velocity.x = Lerp(_velocity.x, stick.x * moveSpeed.x, step * smoothedMovementFactor);
  // Flying towards the opponent's height is faster.
  const float opSign = Sign(_parent.GetOpDirection().y);
  const float stickSign = Sign(stick.y);
  // The bonus scales with the stick: at 0.5 and a moveSpeed.y of 200 the target is 125 towards the
  // opponent's height and 100 away from it.
  const float targetY = stickSign == opSign ? stick.y * (moveSpeed.y + 50.0f) : stick.y * moveSpeed.y;
  _velocity.y = Lerp(_velocity.y, targetY, step * smoothedMovementFactor);
  parts.move(_velocity * step);
  // Reads back what the mover made of the step, so the next blend starts from the real speed.
  _velocity = parts.velocity();
  _parent.UpdateFacingEnemy();
  Animate(stick);
}

void MoveState::Animate(engine::Vector2 stick) {
  FighterParts& parts = _parent.parts();
  bool forwardDust = false;
  bool backSmoke = false;
  // The stronger axis picks the animation and a tie goes to the horizontal. A centred stick plays
  // nothing and leaves the last animation running.
  if (std::fabs(stick.x) >= std::fabs(stick.y)) {
    if (stick.x != 0.0f) {
      // Facing was updated just before this call, so forward and back are judged against the
      // opponent's present side.
      const bool towardsFacing = (stick.x > 0.0f) == _parent.isFacingRight;
      parts.Play(towardsFacing ? AnimationIndex::MOVE_FORWARD : AnimationIndex::MOVE_BACK);
      forwardDust = towardsFacing;
      backSmoke = !towardsFacing;
    }
  } else if (stick.y > 0.0f) {
    parts.Play(AnimationIndex::MOVE_UP);
  } else if (stick.y < 0.0f) {
    parts.Play(parts.isGrounded() ? AnimationIndex::IDLE : AnimationIndex::MOVE_DOWN);
  }
  if (parts.becameGroundedThisFrame()) parts.SpawnJumpFX();
  if (timeSpamFX >= 0.0f) timeSpamFX -= dt();
  // Dust needs the ground and a cooldown below zero; a value of exactly 0 still blocks it.
  if (!parts.isGrounded() || timeSpamFX >= 0.0f) return;
  if (forwardDust) {
    parts.SpawnMoveFX(!_parent.isFacingRight);
    timeSpamFX = 0.1f;
  } else if (backSmoke) {
    parts.SpawnSmokeFX();
    timeSpamFX = 0.2f;
  }
}

// ---- Block

void BlockState::EnterState() {
  _parent.parts().PlaySound(SoundIndex::JUMP);
  _parent.parts().Play(AnimationIndex::BLOCK);
}

// A blocked hit replays neither sound nor animation; those belong to the entry.
void BlockState::ReloadState(const ReloadStateParam* /*param*/) { _parent.ForceFacingEnemy(); }

// ---- ChargeEnergy

void ChargeEnergyState::EnterState() {
  FighterParts& parts = _parent.parts();
  isMaxKi = false;
  if (_parent.KI() >= _parent.currentPowerData().maxKI) {
    // Full KI at the last level has nothing left to charge: isMaxKi makes ExcuseState skip both
    // the wait and the gain.
    if (_parent.isMaxPowerLevel()) {
      isMaxKi = true;
      parts.Play(AnimationIndex::IDLE);
      // The wait is spent, so releasing CHARGE leaves; a stale wait from an
      // earlier transform would otherwise hold the fighter here.
      waitTime = -1.0f;
      return;
    }
    _parent.SetKI(_parent.KI() - 50.0f);
    _parent.PowerUpLevel();
    // Read after PowerUpLevel, so the aura colour and the transform time are those of the level
    // just reached.
    const CharacterInfo& level = _parent.currentPowerData();
    parts.ShowAuraTranform(true, level.kiColor);
    parts.Play(AnimationIndex::TRANSFORM);
    parts.PlaySound(SoundIndex::TRANSFORM);
    parts.ActiveSuperAuraFX();
    waitTime = level.chargeEnergyData.tranformTime;
    isActiveCharge = false;
    return;
  }
  parts.Play(AnimationIndex::CHARGE);
  waitTime = _parent.currentPowerData().chargeEnergyData.waitTime;
  isActiveCharge = false;
}

void ChargeEnergyState::ExcuseState() {
  FighterParts& parts = _parent.parts();
  if (!isMaxKi) {
    const CharacterInfo& level = _parent.currentPowerData();
    if (isActiveCharge) {
      // One step a frame; the last step may pass the maximum by one frame's gain.
      if (_parent.KI() < level.maxKI) {
        _parent.SetKI(_parent.KI() + dt() * level.chargeEnergyData.recoverySpd);
      } else {
        isMaxKi = true;
        parts.ShowAura(false, false, level.kiColor);
        parts.Play(AnimationIndex::IDLE);
      }
    } else {
      // Tested before the subtraction: a wait of 0.05 with dt 0.02 is seen as 0.05, 0.03, 0.01 and
      // -0.01, so charging starts on the fourth frame and KI first rises on the fifth.
      if (waitTime < 0.0f) {
        isActiveCharge = true;
        parts.ShakeNormal();
        parts.Play(AnimationIndex::CHARGE);
        parts.ShowAuraTranform(false, level.kiColor);
        parts.ShowAura(true, parts.isGrounded(), level.kiColor);
      }
      waitTime -= dt();
    }
  }
  _parent.UpdateFacingEnemy();
}

// The state can be left in any phase, so both auras are hidden whichever was showing.
void ChargeEnergyState::ExitState() {
  const engine::Color color = _parent.currentPowerData().kiColor;
  _parent.parts().ShowAuraTranform(false, color);
  _parent.parts().ShowAura(false, false, color);
}

// ---- Dash

void DashState::LoadData() { stateData = &_parent.currentPowerData().dashStateData; }

bool DashState::CanEnterState() {
  const FighterControl* op = _parent.opponentControl();
  return op != nullptr && stateData != nullptr && op->canBeDashAtk && _parent.KI() >= stateData->kiCost;
}

void DashState::EnterState() {
  FighterParts& parts = _parent.parts();
  parts.Play(AnimationIndex::TELEPORT);
  _runStateTime = 0.0f;
  isAtk = false;
  parts.PlaySound(SoundIndex::TELEPORT);
  // Paid at every entry, a chained Restart included; clearing isAtk above is what lets the chain
  // jump again.
  if (stateData != nullptr) _parent.SetKI(_parent.KI() - stateData->kiCost);
}

void DashState::ExcuseState() {
  FighterParts& parts = _parent.parts();
  const FighterControl* op = _parent.opponentControl();
  // isAtk limits the jump to one per entry. The clock has to pass waitTime, not just equal it.
  if (!isAtk && stateData != nullptr && op != nullptr && _runStateTime > stateData->waitTime) {
    const engine::Vector3 opPos = op->parts().Position();
    const engine::Vector2 o = parts.CalDashPosition({opPos.x, opPos.y});
    // No clamp: the next movement step pulls the fighter back inside.
    parts.SetPosition({opPos.x + o.x, opPos.y + o.y, opPos.z});
    // Has to follow SetPosition, because the jump may put the fighter on the opponent's other
    // side.
    _parent.UpdateFacingEnemy();
    // The larger part of the offset picks the attack pose. (16, 12) lies mostly to the opponent's
    // right and plays BACK; (-12, 16) lies mostly above and plays DOWN. A zero offset falls
    // through to UP.
    if (std::fabs(o.x) > std::fabs(o.y)) {
      parts.Play(o.x > 0.0f ? AnimationIndex::TELEPORT_ATK_BACK : AnimationIndex::TELEPORT_ATK_FORWARD);
    } else {
      parts.Play(o.y > 0.0f ? AnimationIndex::TELEPORT_ATK_DOWN : AnimationIndex::TELEPORT_ATK_UP);
    }
    isAtk = true;
  }
  _runStateTime += dt();
}

}  // namespace fighter
