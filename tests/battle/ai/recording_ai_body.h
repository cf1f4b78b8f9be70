/*
 * Stands between an AIBrain and a test, with no battle behind it. The getters return the public
 * fields as set, and the requests are appended to vectors or counted. Nothing feeds back:
 * ChangeState does not alter what the getters or CanEnter answer, so a test sets the next
 * situation itself.
 */
#pragma once
// An AIBody double: the test sets what the AI reads and reads back, in
// order, every state change and block time the AI asked for.

#include <string>
#include <vector>

#include "battle/ai/ai_body.h"

namespace testsupport {

class RecordingAIBody final : public fighter::AIBody {
 public:
  float distance = 200.0f;
  engine::Vector2 direction{1.0f, 0.0f};
  float ki = 50.0f;
  bool maxKi = false;
  bool maxLevel = false;
  bool opMaxLevel = false;
  bool opDead = false;
  bool canDash = false;
  bool canBlast = true;
  bool canBeam = true;

  std::vector<fighter::AIState> changes;
  std::vector<float> blockTimes;
  std::vector<engine::Vector2> directions;
  int resetDash = 0;
  int resetMove = 0;

  float OpDistance() const override { return distance; }
  engine::Vector2 OpDirection() const override { return direction; }
  float KI() const override { return ki; }
  bool IsMaxKi() const override { return maxKi; }
  bool IsMaxPowerLevel() const override { return maxLevel; }
  bool OpponentIsMaxPowerLevel() const override { return opMaxLevel; }
  bool OpponentIsDead() const override { return opDead; }
  // Dash, NormalMove and UltimateMove can be refused through their flags; other states are always
  // allowed.
  bool CanEnter(fighter::AIState s) override {
    switch (s) {
      case fighter::AIState::Dash:
        return canDash;
      case fighter::AIState::NormalMove:
        return canBlast;
      case fighter::AIState::UltimateMove:
        return canBeam;
      default:
        return true;
    }
  }
  void ChangeState(fighter::AIState s) override { changes.push_back(s); }
  void SetBlockTime(float t) override { blockTimes.push_back(t); }
  void SetMoveDirection(engine::Vector2 d) override { directions.push_back(d); }
  void ResetDash() override { ++resetDash; }
  void ResetMove() override { ++resetMove; }

  /// Nothing asked of the body so far.
  [[nodiscard]] bool Untouched() const {
    // Reads and CanEnter leave no trace here. A new recording field has to join this condition, or
    // its calls would go unnoticed.
    return changes.empty() && blockTimes.empty() && directions.empty() && resetDash == 0 && resetMove == 0;
  }
};

}  // namespace testsupport
