/*
 * Keeps hit points, KI and the current state, and passes changes on to the panel and opponent
 * supplied by virtual hooks. _isDead gates both halves: it limits OnDead to one call per death and
 * blocks ChangeState until Reborn clears it.
 */
#include "battle/fighter/fighter_core.h"

#include <string>

#include "engine/core/log.h"

namespace fighter {
namespace {

// One shared static record, so the accessors can return a reference even when the level is out of
// range.
const CharacterInfo& NoLevel() {
  static const CharacterInfo empty;
  return empty;
}

}  // namespace

const CharacterInfo& FighterCore::currentPowerData() const {
  if (currentPowerLevel < 0 || currentPowerLevel >= static_cast<int>(levelPowerInfo.size())) {
    engine::Log::Error("fighter has no power level " + std::to_string(currentPowerLevel));
    return NoLevel();
  }
  return levelPowerInfo[static_cast<std::size_t>(currentPowerLevel)];
}

const CharacterInfo& FighterCore::previousPowerData() const {
  const int below = currentPowerLevel - 1;
  if (below < 0 || below >= static_cast<int>(levelPowerInfo.size())) return currentPowerData();
  return levelPowerInfo[static_cast<std::size_t>(below)];
}

void FighterCore::SetHP(int value) {
  _hp = value;
  if (value <= 0) {
    // A dead fighter has already ended the battle once.
    if (!_isDead) OnDead();
    return;
  }
  // A positive write reaches the bar even while dead: that is the revive.
  if (FighterPanel* hub = panel()) {
    // The bar takes a fraction: 50 of 200 gives 0.25. The test avoids dividing by a maxHP not yet
    // set.
    hub->SetHp(maxHP > 0 ? static_cast<float>(value) / static_cast<float>(maxHP) : 0.0f);
  }
}

void FighterCore::SetKI(float value) {
  _ki = value;
  if (FighterPanel* hub = panel()) hub->SetKi(value);
}

void FighterCore::Reborn() {
  SetHP(maxHP / 2);
  _isDead = false;
}

void FighterCore::OnDead() {
  _isDead = true;
  if (FighterPanel* hub = panel()) hub->SetHp(0.0f);
}

const HitData* FighterCore::GetHitData(HitDataIndexName index) const {
  // Checked first so that a fighter without levels yields nullptr without logging an error.
  if (levelPowerInfo.empty()) return nullptr;
  return currentPowerData().FindHitData(index);
}

void FighterCore::ChangeState(BasicState& nextState) {
  if (_isDead) return;
  currentState->ExitState();
  // Switched before EnterState runs, so a ChangeState made from inside it exits the new state and
  // not the old one again.
  currentState = &nextState;
  nextState.EnterState();
  if (!alertsOpponent) return;
  if (FighterCore* other = opponent()) other->AlertAI(nextState.ID());
}

// Not const: the states change this fighter through their owner.
void FighterCore::RunStateCycle() {  // NOLINT(readability-make-member-function-const)
  currentState->ExcuseState();
  currentState->CheckNextState();
}

}  // namespace fighter
