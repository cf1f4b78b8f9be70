// The fighter's state machine: ChangeState's contract and the per-frame cycle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/battle/fighter/fighter_core_test_support.h"

namespace fighter {
namespace {

using testing::LoggingState;
using testing::ScriptedFighter;
using Log = std::vector<std::string>;

// One row of the contract: the flags set up the fighter before a single ChangeState, and the last
// three fields are what the shared log, the fighter and the opponent must show after it.
struct ChangeCase {
  const char* name;
  bool dead;
  bool alertsOpponent;
  bool toCurrent;  ///< change to the state already current
  Log calls;
  StateID current;  ///< after the change
  std::vector<StateID> alerts;
};

TEST(FighterChangeState, Contract) {
  const ChangeCase cases[] = {
      {"alive: exit, switch, enter, alert",
       false,
       true,
       false,
       {"Idle.exit", "Move.enter"},
       StateID::MoveStateID,
       {StateID::MoveStateID}},
      {"the computer's side alerts nobody", false, false, false, {"Idle.exit", "Move.enter"}, StateID::MoveStateID, {}},
      {"re-entering the current state runs exit and enter",
       false,
       true,
       true,
       {"Idle.exit", "Idle.enter"},
       StateID::IdleStateID,
       {StateID::IdleStateID}},
      {"dead: nothing happens and nobody is alerted", true, true, false, {}, StateID::IdleStateID, {}},
      {"dead, to the current state: nothing either", true, true, true, {}, StateID::IdleStateID, {}},
  };
  for (const ChangeCase& c : cases) {
    Log log;
    // Both states write to the same log, so comparing it checks the order of calls across the two
    // states as well as the calls themselves.
    LoggingState idle(StateID::IdleStateID, "Idle", log);
    LoggingState move(StateID::MoveStateID, "Move", log);
    ScriptedFighter fighter;
    ScriptedFighter opponent;
    fighter.other = &opponent;
    fighter.alertsOpponent = c.alertsOpponent;
    // Set directly, not through ChangeState, so that no Idle.enter is logged and no alert reaches
    // the opponent before the call under test.
    fighter.currentState = &idle;
    fighter._isDead = c.dead;
    fighter.ChangeState(c.toCurrent ? static_cast<BasicState&>(idle) : move);
    EXPECT_EQ(log, c.calls) << c.name;
    EXPECT_EQ(fighter.stateID(), c.current) << c.name;
    EXPECT_EQ(opponent.alerts, c.alerts) << c.name;
  }
}

TEST(FighterChangeState, StartsInAndResetsToTheNullState) {
  Log log;
  LoggingState idle(StateID::IdleStateID, "Idle", log);
  ScriptedFighter fighter;
  EXPECT_EQ(fighter.stateID(), StateID::NullStateID);
  // A cycle in the null state; the log check at the end shows that it called no logging state.
  fighter.RunStateCycle();
  fighter.ChangeState(idle);
  EXPECT_EQ(fighter.stateID(), StateID::IdleStateID);
  fighter.ResetToNullState();  // a rebuilt fighter: no exit of the old state
  EXPECT_EQ(fighter.stateID(), StateID::NullStateID);
  EXPECT_EQ(log, (Log{"Idle.enter"}));
}

// Frame by frame: a state entered in CheckNextState runs its ExcuseState from the next frame on.
TEST(FighterStateCycle, ExcuseThenCheckAndTheNewStateRunsNextFrame) {
  Log log;
  LoggingState idle(StateID::IdleStateID, "Idle", log);
  LoggingState move(StateID::MoveStateID, "Move", log);
  ScriptedFighter fighter;
  idle.owner = &fighter;
  // With an owner and a next state, idle switches the fighter to Move from inside its own check.
  // Move is given no next, so the second cycle stays in it.
  idle.next = &move;
  fighter.ChangeState(idle);
  fighter.RunStateCycle();
  fighter.RunStateCycle();
  // The first entry comes from ChangeState, the next four from the first cycle and the last two
  // from the second.
  const Log expected{"Idle.enter", "Idle.excuse", "Idle.check", "Idle.exit", "Move.enter", "Move.excuse", "Move.check"};
  EXPECT_EQ(log, expected);
}

// ReloadParamAs gives null for a null parameter or one of another kind, so a state must test the
// result before reading it.
TEST(ReloadStateParam, AStateReadsOnlyItsKind) {
  const AtkReloadParam atk(true, false);
  const SuperSkillReloadParam beam(true, false, true);
  const GrabReloadParam grab;
  EXPECT_NE(ReloadParamAs<AtkReloadParam>(&atk), nullptr);
  EXPECT_TRUE(ReloadParamAs<AtkReloadParam>(&atk)->isHitOP);
  // beam also starts with true, false, so it is the kind that decides here, not the values.
  EXPECT_EQ(ReloadParamAs<AtkReloadParam>(&beam), nullptr);
  EXPECT_EQ(ReloadParamAs<AtkReloadParam>(nullptr), nullptr);
  EXPECT_TRUE(ReloadParamAs<SuperSkillReloadParam>(&beam)->isLosehitFight);
  EXPECT_FALSE(grab.isGrab);
  EXPECT_FALSE(grab.isGrabAtk);
}

}  // namespace
}  // namespace fighter
