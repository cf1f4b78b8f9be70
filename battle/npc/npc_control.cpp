/*
 * Runs the computer's fighter: InitFighter wires the AI to the body and builds the states, then
 * each Tick advances the AI's pending work, notices state entries, steps the state cycle and
 * clears the alerts. lastCycleState_ carries the stepped state from one Tick to the next, which is
 * how OnCycleStart recognises a change. Damage, guarded hits and death have their own rules here,
 * and a survival death may call for a new opponent instead of ending the battle.
 */
#include "battle/npc/npc_control.h"

#include <cmath>

#include "battle/link/battle_link.h"
#include "battle/states/attack_states.h"
#include "battle/states/hit_states.h"
#include "battle/states/movement_states.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/match/game_manager.h"

namespace fighter {

int BoostedDamage(int dame, bool boostPower) {
  if (!boostPower) return dame;
  // Single precision on purpose: 5 x 1.3f is exactly 6.5f and goes to 6.
  const float product = static_cast<float>(dame) * 1.3f;
  // Under the default rounding mode a tie goes to the even neighbour: 15 gives 19.5f and then 20,
  // while 5 goes down to 6.
  return static_cast<int>(std::nearbyint(product));
}

// MakeNpcAIBody just stores the reference and calls nothing on it, which matters because the
// fighter is still under construction here.
NpcControl::NpcControl(FighterParts* parts)
    : FighterControl(parts, ComputerSide()), decider_(*this), body_(MakeNpcAIBody(*this)) {}

NpcControl::~NpcControl() = default;

void NpcControl::InitFighter(std::vector<CharacterInfo> lvPowerInfo) {
  BeginInit(std::move(lvPowerInfo));
  aiControl = gameObject().GetComponent<AIControl>();
  if (!aiControl) aiControl = gameObject().AddComponent<AIControl>();
  aiControl->SetBody(body_.get());
  if (aiRow) {
    aiControl->InitData(&*aiRow, trainingMode);
  } else {
    aiControl->InitData(trainingMode);
  }
  MakeFighter();
  BuildStates(decider_);
  LoadLevelPower();
  ResetToNullState();
  // Set last, so the first Tick does not take the starting state for a fresh entry.
  lastCycleState_ = currentState;
}

// Calling this again refills HP and puts KI back to half: a maxKI of 100 gives 50.
void NpcControl::LoadLevelPower() {
  const CharacterInfo& level = currentPowerData();
  ChangeAnimationController(level.animatorController);
  maxKI = level.maxKI;
  SetKI(maxKI * 0.5f);
  maxHP = level.maxHP;
  SetHP(maxHP);
  def = level.def;
  LoadStateData();
}

void NpcControl::OnCycleStart() {
  const BasicState* now = currentState;
  const bool entered = now != lastCycleState_;
  // Runs on the first cycle after the ultimate was left, whichever state followed it.
  if (entered && lastCycleState_ == ultimateMoveState && aiControl) aiControl->CompleteTask();
  // The shared Move takes the mover's velocity on entry; this side keeps its own.
  if (entered && now == moveState) moveState->_velocity = decider_.keptMoveVelocity;
  // Tested on the clock instead of `entered`, so a combo step restarted while it is still the
  // current state counts too.
  for (int i = 0; i < 4; ++i) {
    // A step's clock is 0 only before its first frame: a fresh entry.
    if (now == atkComboState[i] && atkComboState[i]->_runStateTime == 0.0f) decider_.isAiThinking[i] = false;
  }
}

void NpcControl::Tick() {
  if (!aiControl || currentState == nullptr) return;
  aiControl->brain.AdvancePending(parts().deltaTime());
  OnCycleStart();
  // The state this cycle steps: one entered in its own CheckNextState is new to the next cycle.
  lastCycleState_ = currentState;
  RunStateCycle();
  aiControl->ResetAlertData();
}

void NpcControl::OnGetDame(int dame) {
  if (trainingMode) return;
  SetHP(HP() - BoostedDamage(dame, match.BoostPower));
}

void NpcControl::OnGetHit(const HitData& hit, engine::Vector3 position) {
  // Read before the shared handling, which may change the state: the AI thinks again only if the
  // fighter was blocking before the hit and still is after it.
  const BasicState* before = currentState;
  FighterControl::OnGetHit(hit, position);
  if (!aiControl) return;
  // The shared Block re-trigger only turns to the opponent; this side then thinks.
  if (before == blockState && IsIn(blockState) && hit.hitType != HitType::Broken) aiControl->BlockStateThinking();
}

void NpcControl::OnDead() {
  const BattleLink& link = engine::Engine::Current().State<BattleLink>();
  const bool survival = match.gameMode == GameMode::SURVIVAL;
  bool chainComplete = false;
  // The link's hook has priority over the GameManager. With neither, chainComplete stays false and
  // the chain goes on.
  if (survival) {
    if (link.checkEndSurvivalMode) {
      chainComplete = link.checkEndSurvivalMode();
    } else if (GameManager::IsInstanceValid()) {
      chainComplete = GameManager::I().CheckEndSurvivalMode();
    }
  }
  if (!survival || chainComplete) {
    if (FighterControl* op = opponentControl()) op->OnWin();
    parts().EndBattle(true);
  } else if (link.showNewEnemy) {
    link.showNewEnemy();
  } else {
    engine::Log::Warning("no HUD to announce the next survival opponent");
  }
  // Reached on each path above, so the fallen fighter enters its dead state even when the survival
  // chain continues.
  ChangeState(*deadState);
  FighterCore::OnDead();
}

// Before InitFighter has set aiControl, alerts are dropped.
void NpcControl::AlertAI(StateID stateID) {
  if (aiControl) aiControl->Alert(stateID);
}

void NpcControl::AlertUltimateMove() {
  if (aiControl) aiControl->AlertUltimateMove();
}

}  // namespace fighter
