#pragma once
// A fighter without a scene for the rule tests: records its deaths, the
// alerts it gets and what its panel was told; states record their calls.

#include <string>
#include <vector>

#include "battle/fighter/fighter_core.h"

namespace fighter::testing {

struct RecordingPanel final : FighterPanel {
  std::vector<float> hp;
  std::vector<float> ki;
  void SetHp(float fraction) override { hp.push_back(fraction); }
  void SetKi(float value) override { ki.push_back(value); }
};

class ScriptedFighter : public FighterCore {
 public:
  RecordingPanel* hub = nullptr;
  FighterCore* other = nullptr;
  int battleEnds = 0;  ///< how often OnDead ended the battle
  std::vector<StateID> alerts;

  // As a controller does: end the battle, then the base's OnDead.
  void OnDead() override {
    ++battleEnds;
    FighterCore::OnDead();
  }
  void AlertAI(StateID id) override { alerts.push_back(id); }

 protected:
  FighterPanel* panel() override { return hub; }
  FighterCore* opponent() override { return other; }
};

/// A state that writes "<name>.<call>" to a shared log.
class LoggingState : public BasicState {
 public:
  LoggingState(StateID id, std::string name, std::vector<std::string>& log)
      : BasicState(id), name_(std::move(name)), log_(log) {}
  void EnterState() override { log_.push_back(name_ + ".enter"); }
  void ExitState() override { log_.push_back(name_ + ".exit"); }
  void ExcuseState() override { log_.push_back(name_ + ".excuse"); }
  void CheckNextState() override {
    log_.push_back(name_ + ".check");
    if (next != nullptr && owner != nullptr) owner->ChangeState(*next);
  }
  FighterCore* owner = nullptr;
  BasicState* next = nullptr;  ///< where CheckNextState goes, if anywhere

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

}  // namespace fighter::testing
