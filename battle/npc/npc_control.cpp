#include "battle/npc/npc_control.h"

#include <cmath>

#include "battle/link/battle_link.h"
#include "battle/states/attack_states.h"
#include "battle/states/hit_states.h"
#include "battle/states/movement_states.h"
#include "battle/states/scene_fighter_parts.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/match/game_manager.h"

namespace fighter {

/// The AI's view of the computer's fighter.
class NpcAIBody final : public AIBody {
 public:
  explicit NpcAIBody(NpcControl& npc) : npc_(npc) {}

  float OpDistance() const override {
    const FighterControl* op = npc_.oppenent();
    if (op == nullptr) return 0.0f;
    const engine::Vector3 d = op->parts().Position() - npc_.parts().Position();
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  }
  engine::Vector2 OpDirection() const override { return npc_.GetOpDirection().xy(); }
  float KI() const override { return npc_.KI(); }
  bool IsMaxKi() const override { return npc_.IsMaxKi(); }
  bool IsMaxPowerLevel() const override { return npc_.isMaxPowerLevel(); }
  bool OpponentIsMaxPowerLevel() const override {
    const FighterControl* op = npc_.oppenent();
    return op != nullptr && op->isMaxPowerLevel();
  }
  bool OpponentIsDead() const override {
    const FighterControl* op = npc_.oppenent();
    return op != nullptr && op->isDead();
  }
  bool CanEnter(AIState state) override {
    BasicState* s = StateOf(state);
    return s != nullptr && s->CanEnterState();
  }
  void ChangeState(AIState state) override {
    if (BasicState* s = StateOf(state)) npc_.ChangeState(*s);
  }
  void SetBlockTime(float seconds) override { npc_.SetBlockTime(seconds); }
  void SetMoveDirection(engine::Vector2 direction) override { npc_.moveDirection = direction; }
  void ResetDash() override { npc_.dashState->Restart(); }
  void ResetMove() override {
    NormalMoveState& blast = *npc_.normalMoveState;
    blast.isLeftHand = !blast.isLeftHand;
    blast.EnterState();
  }

 private:
  BasicState* StateOf(AIState state) const {
    switch (state) {
      case AIState::Idle:
        return npc_.idleState;
      case AIState::Move:
        return npc_.moveState;
      case AIState::Block:
        return npc_.blockState;
      case AIState::ChargeEnergy:
        return npc_.chargeEnergyState;
      case AIState::Dash:
        return npc_.dashState;
      case AIState::Combo0:
        return npc_.atkComboState[0];
      case AIState::Combo1:
        return npc_.atkComboState[1];
      case AIState::Combo2:
        return npc_.atkComboState[2];
      case AIState::Combo3:
        return npc_.atkComboState[3];
      case AIState::SuperMove:
        return npc_.superMoveState;
      case AIState::NormalMove:
        return npc_.normalMoveState;
      case AIState::Counter:
        return npc_.counterState;
      case AIState::UltimateMove:
        return npc_.ultimateMoveState;
      case AIState::Win:
        return npc_.winState;
    }
    return nullptr;
  }
  NpcControl& npc_;
};

int BoostedDamage(int dame, bool boostPower) {
  if (!boostPower) return dame;
  // Single precision on purpose: 5 x 1.3f is exactly 6.5f and goes to 6.
  const float product = static_cast<float>(dame) * 1.3f;
  return static_cast<int>(std::nearbyint(product));
}

NpcControl::NpcControl(FighterParts* parts)
    : FighterControl(&npcParts_, 1), npcParts_(parts), decider_(*this), body_(std::make_unique<NpcAIBody>(*this)) {
  logsMissingHits = true;
}

NpcControl::~NpcControl() = default;

void NpcControl::Awake() {
  FighterControl::Awake();
  if (!npcParts_.hasInner()) npcParts_.SetInner(MakeSceneParts(*this, sceneHooks));
}

void NpcControl::InitFighter(std::vector<CharacterInfo> lvPowerInfo) {
  trainingMode = match.gameMode == GameMode::TRANING;
  levelPowerInfo = std::move(lvPowerInfo);
  currentPowerLevel = 0;
  aiControl = gameObject().GetComponent<AIControl>();
  if (!aiControl) aiControl = gameObject().AddComponent<AIControl>();
  aiControl->SetBody(body_.get());
  if (aiRow) {
    aiControl->InitData(&*aiRow, trainingMode);
  } else {
    aiControl->InitData(trainingMode);
  }
  MakeFighter("NPC_");
  BuildStates(decider_);
  LoadLevelPower();
  ResetToNullState();
  lastCycleState_ = currentState;
}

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

void NpcControl::StartFight() {
  ChangeState(*idleState);
  parts().SetBodySize({});
}

void NpcControl::OnCycleStart() {
  const BasicState* now = currentState;
  const bool entered = now != lastCycleState_;
  if (entered && lastCycleState_ == ultimateMoveState && aiControl) aiControl->CompleteTask();
  // The shared Move takes the mover's velocity on entry; this side keeps its own.
  if (entered && now == moveState) moveState->_velocity = keptMoveVelocity_;
  for (int i = 0; i < 4; ++i) {
    // A step's clock is 0 only before its first frame: a fresh entry.
    if (now == atkComboState[i] && atkComboState[i]->_runStateTime == 0.0f) isAiThinking[i] = false;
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
  if (survival) {
    if (link.checkEndSurvivalMode) {
      chainComplete = link.checkEndSurvivalMode();
    } else if (GameManager::IsInstanceValid()) {
      chainComplete = GameManager::I().CheckEndSurvivalMode();
    }
  }
  if (!survival || chainComplete) {
    if (FighterControl* op = oppenent()) op->OnWin();
    parts().EndBattle(true);
  } else if (link.showNewEnemy) {
    link.showNewEnemy();
  } else {
    engine::Log::Warning("no HUD to announce the next survival opponent");
  }
  ChangeState(*deadState);
  FighterCore::OnDead();
}

void NpcControl::OnWin() { ChangeState(*winState); }

void NpcControl::AlertAI(StateID stateID) {
  if (aiControl) aiControl->Alert(stateID);
}

void NpcControl::AlertUltimateMove() {
  if (aiControl) aiControl->AlertUltimateMove();
}

// ---- the decider

void NpcDecider::Next(IdleState& /*state*/) { npc_.aiControl->IdleStateThinking(); }

void NpcDecider::Next(MoveState& state) {
  npc_.keptMoveVelocity_ = state._velocity;
  npc_.aiControl->MoveStateThinking();
}

void NpcDecider::Next(BlockState& /*state*/) {
  // The block's clock runs here, right before its test, as one step of the cycle.
  npc_.blockTime -= npc_.parts().deltaTime();
  if (npc_.blockTime < 0.0f) npc_.aiControl->EndCurrentTask();
}

void NpcDecider::Next(ChargeEnergyState& state) { npc_.aiControl->ChargeEnergyStateThinking(state.isMaxKi); }

void NpcDecider::Next(DashState& state) {
  if (state.stateData == nullptr || state._runStateTime > state.stateData->endTime) {
    npc_.aiControl->EndCurrentTask();
  } else if (state._runStateTime > state.stateData->changeTime) {
    npc_.aiControl->DashAtkThinging();
  }
}

void NpcDecider::Next(AtkComboState& state) {
  if (state.stateData == nullptr) return npc_.aiControl->EndCurrentTask();
  // The task stays: Idle may strike again.
  if (state._runStateTime > state.stateData->endTime) return npc_.ChangeState(*npc_.idleState);
  bool& asked = npc_.isAiThinking[state._comboIndex & 3];
  if (state._runStateTime > state.stateData->changeTime && !asked) {
    asked = true;
    npc_.aiControl->AtkComboThinking(state._comboIndex, state._isHitOP, state._isHitBlock);
  }
}

void NpcDecider::Next(SuperMoveState& state) {
  if (state.stateData == nullptr) return npc_.aiControl->EndCurrentTask();
  if (state._isHitOP) {
    if (state._runStateTime > state.stateData->endAtkTime) npc_.aiControl->StrongAtkThinging();
  } else if (state._runStateTime > state.stateData->endMoveTime) {
    npc_.aiControl->EndCurrentTask();
  }
}

void NpcDecider::Next(NormalMoveState& state) {
  if (state.stateData == nullptr || state._runStateTime > state.stateData->endTime) {
    npc_.aiControl->NormalMoveThinging();
  }
}

void NpcDecider::Next(CounterState& state) {
  if (state.stateData == nullptr) return npc_.aiControl->EndCurrentTask();
  if (state.counterActive) {
    if (state._runStateTime > state.stateData->counterTime) npc_.aiControl->CounterThinging();
  } else if (state._runStateTime > state.stateData->endTime) {
    npc_.aiControl->EndCurrentTask();
  }
}

void NpcDecider::Next(UltimateMoveState& state) {
  if (state.stateData == nullptr || (!state.hitUltimateMove && state._runStateTime > state.stateData->endTime)) {
    npc_.ChangeState(*npc_.idleState);
    npc_.aiControl->CompleteTask();
  }
}

void NpcDecider::Next(HitNormalState& state) {
  if (state._runStateTime > state.hitData.stunTime) npc_.aiControl->EndCurrentTask();
}

void NpcDecider::Next(HitHardState& state) {
  if (state._runStateTime > state.hitData.stunTime) npc_.aiControl->EndCurrentTask();
}

engine::Vector2 NpcDecider::MoveDirection() { return npc_.moveDirection; }

void NpcDecider::OnHitStateEntered() {
  if (npc_.aiControl) npc_.aiControl->ForceStopTask();
}

void NpcDecider::OnWinStateEntered() { npc_.parts().RecordLoss(); }

bool NpcDecider::PushPressed() {
  float& timer = npc_._pushUltimateMoveSpd;
  if (timer < 0.0f) {
    timer = engine::Random::Range(0.0f, 0.4f);
    return true;
  }
  timer -= npc_.parts().deltaTime();
  return false;
}

}  // namespace fighter
