// A state whose data is missing (never loaded) is checked the same way by both
// deciders: the state is left (the player to Idle, the computer's task ended)
// instead of reading through a null record.

#include <gtest/gtest.h>

#include <functional>

#include "battle/states/attack_states.h"
#include "battle/states/movement_states.h"
#include "tests/battle/npc/npc_duel.h"
#include "tests/battle/support/duel.h"
#include "tests/support/headless_engine.h"

namespace {

using fighter::BasicState;
using fighter::FighterControl;

struct Case {
  const char* name;
  // Enters the state on `f`, then forgets its data; returns the state.
  std::function<BasicState*(FighterControl& f)> enterWithoutData;
};

template <class State>
BasicState* Without(FighterControl& f, State* state) {
  f.ChangeState(*state);
  state->stateData = nullptr;
  return state;
}

const Case kCases[] = {
    {"strong attack", [](FighterControl& f) { return Without(f, f.superMoveState); }},
    {"KI blast", [](FighterControl& f) { return Without(f, f.normalMoveState); }},
    {"counter", [](FighterControl& f) { return Without(f, f.counterState); }},
    {"ultimate", [](FighterControl& f) { return Without(f, f.ultimateMoveState); }},
    {"combo step", [](FighterControl& f) { return Without(f, f.atkComboState[0]); }},
    {"dash", [](FighterControl& f) { return Without(f, f.dashState); }},
};

class MissingStateData : public testsupport::HeadlessEngineTest {};

TEST_F(MissingStateData, ThePlayerGoesBackToIdle) {
  for (const Case& c : kCases) {
    testsupport::Duel d;
    BasicState* state = c.enterWithoutData(d.p());
    state->CheckNextState();
    EXPECT_TRUE(d.In(d.p().idleState)) << c.name;
  }
}

TEST_F(MissingStateData, TheComputerReadsNoMissingRecordEither) {
  for (const Case& c : kCases) {
    testsupport::NpcDuel d;
    BasicState* state = c.enterWithoutData(d.n());
    state->CheckNextState();  // ends the task (the ultimate: back to Idle) without reading the record
    if (state == d.n().ultimateMoveState) {
      EXPECT_TRUE(d.n().IsIn(d.n().idleState)) << c.name;
    }
  }
}

}  // namespace
