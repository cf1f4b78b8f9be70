/*
 * Lets the AI read and steer the computer's fighter through the AIBody interface. Queries are
 * forwarded to the fighter at each call, so nothing is cached here and the answers follow the
 * current opponent. State requests go through StateOf, which turns an AIState into the fighter's
 * own state object. CanEnter asks that object whether it may be entered; ChangeState does not
 * repeat the question here.
 */
#include "battle/npc/npc_ai_body.h"

#include <cmath>

#include "battle/npc/npc_control.h"
#include "battle/states/attack_states.h"
#include "battle/states/hit_states.h"
#include "battle/states/movement_states.h"

namespace fighter {
namespace {

class NpcAIBody final : public AIBody {
 public:
  explicit NpcAIBody(NpcControl& npc) : npc_(npc) {}

  float OpDistance() const override {
    const FighterControl* op = npc_.opponentControl();
    // No opponent reads as distance 0, the same as standing on top of one.
    if (op == nullptr) return 0.0f;
    const engine::Vector3 d = op->parts().Position() - npc_.parts().Position();
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  }
  engine::Vector2 OpDirection() const override { return npc_.GetOpDirection().xy(); }
  float KI() const override { return npc_.KI(); }
  bool IsMaxKi() const override { return npc_.IsMaxKi(); }
  bool IsMaxPowerLevel() const override { return npc_.isMaxPowerLevel(); }
  bool OpponentIsMaxPowerLevel() const override {
    const FighterControl* op = npc_.opponentControl();
    // Without an opponent this is false, as is OpponentIsDead.
    return op != nullptr && op->isMaxPowerLevel();
  }
  bool OpponentIsDead() const override {
    const FighterControl* op = npc_.opponentControl();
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
  void SetMoveDirection(engine::Vector2 direction) override { npc_.decider().moveDirection = direction; }
  void ResetDash() override { npc_.dashState->Restart(); }
  // Restarts the blast without a ChangeState. The hand is flipped first, so EnterState already
  // runs with the new one.
  void ResetMove() override {
    NormalMoveState& blast = *npc_.normalMoveState;
    blast.isLeftHand = !blast.isLeftHand;
    blast.EnterState();
  }

 private:
  BasicState* StateOf(AIState state) const {
    // No default case: a value not listed ends at the nullptr below, which CanEnter answers with
    // false and ChangeState ignores.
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

}  // namespace

std::unique_ptr<AIBody> MakeNpcAIBody(NpcControl& npc) { return std::make_unique<NpcAIBody>(npc); }

}  // namespace fighter
