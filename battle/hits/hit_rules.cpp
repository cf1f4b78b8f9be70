// Both halves of a hit, shared by the two fighters (declared in
// battle/states/fighter_control.h). The attacker's half (hitOpponent) shows
// the hit and tells the attacker's own state; the victim's half (OnGetHit)
// blocks, counters, or takes the damage and the hit reaction.

#include <string>

#include "battle/states/attack_states.h"
#include "battle/states/fighter_control.h"
#include "battle/states/hit_states.h"
#include "battle/states/movement_states.h"
#include "engine/core/log.h"

namespace fighter {

// Works out what became of the blow, blocked, countered or landed, while the opponent's state is
// still the one the blow met. The attacker's effects, sounds and state reloads follow from that,
// and only then does the opponent react through OnGetHit.
void FighterControl::hitOpponent(engine::Vector3 position) {
  FighterControl* op = opponentControl();
  if (op == nullptr) return;
  // The strong attack passes through an opponent in mid-combo.
  if (IsIn(superMoveState) && op->IsInCombo()) return;
  const HitData* hit = GetHitData(currentHitDataIndex);
  if (hit == nullptr) {
    if (side_.logsMissingHits) engine::Log::Error(std::string(ToString(currentHitDataIndex)));
    return;
  }
  // A countered blow gives the attacker no effect, sound or combo reload here; the answer comes
  // from the victim's side in ApplyHit.
  const bool countered = op->canCounterAtk && op->IsIn(op->counterState) && hit->canCounter;
  if (!countered) {
    // A guard stops only hits without canBreakBlock: a blocking opponent struck with canBreakBlock
    // set still counts as landed.
    const bool landed = !op->IsIn(op->blockState) || hit->canBreakBlock;
    if (landed) {
      if (!hit->hitFx.empty()) parts_->SpawnPrefab(hit->hitFx, position + GetOpDirection() * 10.0f, {1.0f, 0.0f, 0.0f});
      parts_->PlaySound(hit->hitSound);
      if (IsInCombo()) ReloadWith<AtkReloadParam>(currentState, true, false);
    } else {
      // A block is reported to whatever state the attacker is in, while a landed hit is reported
      // only during a combo.
      ReloadWith<AtkReloadParam>(currentState, false, true);
      if (IsInCombo()) {
        parts_->SpawnBlockFX(position);
        parts_->PlaySound(SoundIndex::HIT_3);
      }
    }
  }
  // This reload ignores the outcome, so it also comes after a push that was blocked or countered.
  if (currentHitDataIndex == HitDataIndexName::SUPER_ATK_PUSH) currentState->ReloadState(nullptr);
  // Must stay last: the reaction can change the opponent's state, which the tests above read.
  op->OnGetHit(*hit, position);
}

void FighterControl::OnGetHit(const HitData* hit, engine::Vector3 position) {
  if (hit == nullptr) {
    engine::Log::Error("fighter was hit without hit data");
    return;
  }
  OnGetHit(*hit, position);
}

void FighterControl::OnGetHit(const HitData& hit, engine::Vector3 position) {
  switch (hit.hitType) {
    case HitType::Broken:
      OnGetBrokenHit(hit, position);
      break;
    case HitType::Hard:
      OnGetHardHit(hit, position);
      break;
    case HitType::Normal:
    default:
      OnGetNormalHit(hit, position);
      break;
  }
  // Depends on the hit's direction alone, so a blocked or countered hit with a direction shakes
  // the camera too.
  if (hit.hitDirection != HitDirection::None) OnHitFeedback();
}

void FighterControl::OnHitFeedback() {
  parts_->ShakeShort();
  if (side_.haptics && parts_->isVibrateOn()) parts_->ImpactLight();
}

void FighterControl::OnGetNormalHit(const HitData& hit, engine::Vector3 position) {
  ApplyHit(hit, position, true, false);
}

void FighterControl::OnGetHardHit(const HitData& hit, engine::Vector3 position) { ApplyHit(hit, position, true, true); }

void FighterControl::OnGetBrokenHit(const HitData& hit, engine::Vector3 position) {
  ApplyHit(hit, position, false, false);
}

// Tries block, then counter, then damage, and the first that applies ends the hit. Broken hits
// pass guardable as false and so skip both defences; hard selects the hard reaction instead of the
// normal one.
void FighterControl::ApplyHit(const HitData& hit, engine::Vector3 position, bool guardable, bool hard) {
  if (guardable && IsIn(blockState)) {
    blockState->ReloadState(nullptr);
    return;
  }
  // A COUNTER hit is never countered: two armed counters would answer each other for ever.
  if (guardable && IsIn(counterState) && canCounterAtk && hit.canCounter && hit.index != HitDataIndexName::COUNTER) {
    const HitData* answer = FindHitChecked(HitDataIndexName::COUNTER, "the counter's answer");
    // The answer goes straight to the opponent's OnGetHit, not through hitOpponent, so this
    // fighter's current hit index plays no part in it.
    if (FighterControl* op = opponentControl(); answer != nullptr && op != nullptr) op->OnGetHit(*answer, {});
    counterState->ReloadState(nullptr);
    if (!hard && answer != nullptr && !answer->hitFx.empty()) {
      parts_->SpawnPrefab(answer->hitFx, position + GetOpDirection(), {1.0f, 0.0f, 0.0f});
    }
    return;
  }
  // Both facts are taken before OnGetDame, which can change the state. They decide below between
  // restarting a reaction already running and entering it afresh.
  const StateID noted = stateID();
  const bool wasInHitState = hard ? IsIn(hitHardState) : IsIn(hitNormalState);
  OnGetDame(hit.dame);
  if (isDead()) return;  // the death rule has put the fighter in Dead
  if (hard) {
    // Stored before the reload or state change, so the state already holds this hit when it
    // starts.
    hitHardState->hitData = hit;
    if (wasInHitState && noted == StateID::HitHardStateID) {
      hitHardState->ReloadState(nullptr);
    } else {
      ChangeState(*hitHardState);
    }
    return;
  }
  hitNormalState->hitData = hit;
  if (wasInHitState && noted == StateID::HitNormalStateID) {
    hitNormalState->ReloadState(nullptr);
  } else {
    ChangeState(*hitNormalState);
  }
}

}  // namespace fighter
