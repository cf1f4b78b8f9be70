// The player's Idle, Move, Block, ChargeEnergy and Dash states on recorded parts.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "tests/battle/support/duel.h"
#include "tests/support/headless_engine.h"

namespace {

using fighter::InputManager;
using testsupport::Duel;

class PlayerMovement : public testsupport::HeadlessEngineTest {};

// Names the expected state without a pointer, because the tables are written before the Duel that
// owns the states exists.
enum class Want { Idle, Move, Block, Charge, NormalMove, Combo0, Dash };

// Resolves a Want against the given duel. The pointers differ from duel to duel, so the result
// must not be kept for the next case.
const fighter::BasicState* StateOf(Duel& d, Want want) {
  fighter::PlayerControl& p = d.p();
  switch (want) {
    case Want::Idle:
      return p.idleState;
    case Want::Move:
      return p.moveState;
    case Want::Block:
      return p.blockState;
    case Want::Charge:
      return p.chargeEnergyState;
    case Want::NormalMove:
      return p.normalMoveState;
    case Want::Combo0:
      return p.atkComboState[0];
    case Want::Dash:
      return p.dashState;
  }
  // Reached only by a value outside the enum, since every enumerator returns above.
  return nullptr;
}

struct PriorityCase {
  const char* name;
  bool fromMove;  // start in Move (stick held) instead of Idle
  InputManager input;
  float ki;
  bool opponentOpen;
  Want next;
};

// The flags are positional: attack, charge, block, ki, teleport. One block argument sets both the
// hold and the press, as on the first frame of a real key press.
InputManager In(float x, float y, bool atk, bool charge, bool blockHold, bool ki, bool teleport) {
  InputManager in;
  in.moveX = x;
  in.moveY = y;
  in.attack = atk;
  in.charge = charge;
  in.blockHold = blockHold;
  in.blockPress = blockHold;
  in.ki = ki;
  in.teleport = teleport;
  return in;
}

TEST_F(PlayerMovement, IdleAndMovePrioritiesTable) {
  // Several rows press two things at once, and the expected state shows which is tested first. A
  // ki press without enough KI still ends the decision, so the attack beside it is ignored.
  // Teleport costs 20 KI, as the dash test shows, so 10 is too little and 50 is enough. In Move a
  // failed ki or teleport press keeps the state even with the stick centred, whereas a centred
  // stick alone leads to Idle.
  const PriorityCase cases[] = {
      {"idle: attack and stick, attack wins", false, In(1, 0, true, false, false, false, false), 50, false,
       Want::Combo0},
      {"idle: block over charge", false, In(0, 0, false, true, true, false, false), 50, false, Want::Block},
      {"idle: charge over attack", false, In(0, 0, true, true, false, false, false), 50, false, Want::Charge},
      {"idle: ki with enough KI", false, In(0, 0, true, false, false, true, false), 50, false, Want::NormalMove},
      {"idle: ki too low swallows attack", false, In(0, 0, true, false, false, true, false), 5, false, Want::Idle},
      {"idle: stick with teleport, teleport lost", false, In(0, 1, false, false, false, false, true), 50, true,
       Want::Move},
      {"idle: teleport to an open opponent", false, In(0, 0, false, false, false, false, true), 50, true, Want::Dash},
      {"idle: teleport to a closed opponent", false, In(0, 0, false, false, false, false, true), 50, false, Want::Idle},
      {"idle: teleport without the KI", false, In(0, 0, false, false, false, false, true), 10, true, Want::Idle},
      {"move: teleport to a closed opponent stays in move", true, In(0, 0, false, false, false, false, true), 50, false,
       Want::Move},
      {"move: teleport to an open opponent", true, In(0, 0, false, false, false, false, true), 50, true, Want::Dash},
      {"move: stick released", true, In(0, 0, false, false, false, false, false), 50, false, Want::Idle},
      {"move: ki too low stays in move", true, In(0, 0, false, false, false, true, false), 5, false, Want::Move},
      {"move: attack", true, In(1, 0, true, false, false, false, false), 50, false, Want::Combo0},
  };
  for (const PriorityCase& c : cases) {
    Duel d;
    // This frame is spent on going from Idle to Move, so the input of the case is then judged by
    // Move.
    if (c.fromMove) d.Frame(testsupport::Stick(1, 0));
    ASSERT_EQ(d.In(d.p().moveState), c.fromMove) << c.name;
    // KI and the opponent's window are set after the entry frame, directly before the one frame
    // under test.
    d.p().SetKI(c.ki);
    d.n().canBeDashAtk = c.opponentOpen;
    d.Frame(c.input);
    EXPECT_TRUE(d.In(StateOf(d, c.next))) << c.name;
  }
}

TEST_F(PlayerMovement, AnyStickDeflectionIsFullSpeed) {
  // A tenth of full deflection has to come out as 1: the direction is kept and the amount is
  // dropped.
  engine::Input::SetVirtualAxis("Horizontal", 0.1f);
  engine::Input::SetVirtualAxis("Vertical", 0.0f);
  RunFrames(1);
  fighter::InputManager in;
  in.UpdateInput();
  EXPECT_FLOAT_EQ(in.moveX, 1.0f);
  EXPECT_FLOAT_EQ(in.moveY, 0.0f);
  engine::Input::SetVirtualAxis("Horizontal", 0.0f);
  RunFrames(1);
  // The same InputManager is reused, so this update also has to overwrite the 1 left by the first.
  in.UpdateInput();
  EXPECT_FLOAT_EQ(in.moveX, 0.0f) << "a centred stick stays zero";
}

TEST_F(PlayerMovement, MoveCarriesTheMoverVelocityAndEasesTowardsTheStick) {
  Duel d;
  d.playerParts.lastVelocity = {-120.0f, 0.0f};  // a knock-back still running
  d.Frame(testsupport::Stick(1, 0));             // Idle -> Move: velocity taken
  ASSERT_TRUE(d.In(d.p().moveState));
  // Entering the state takes the velocity over unchanged; easing starts on the next frame.
  EXPECT_FLOAT_EQ(d.p().moveState->_velocity.x, -120.0f);
  d.Frame(testsupport::Stick(1, 0));
  // Lerp(-120, 300, 20/30) = -120 + 420 * 2/3 = 160
  EXPECT_NEAR(d.playerParts.moves.back().x, 160.0f / 30.0f, 1e-3f);
  EXPECT_EQ(d.playerParts.LastAnimation(), "Move_Forward");
  EXPECT_EQ(d.playerParts.Count("SpawnMoveFX"), 1);
}

TEST_F(PlayerMovement, BlockHoldsUntilReleasedAndTurnsOnEachBlockedHit) {
  Duel d;
  InputManager hold;
  hold.blockHold = true;
  d.Frame(hold);
  ASSERT_TRUE(d.In(d.p().blockState));
  EXPECT_EQ(d.playerParts.Heard(fighter::SoundIndex::JUMP), 1);
  // Points the body away from the opponent, with x at 0, so that the turn made by ReloadState can
  // be seen.
  d.playerParts.bodyRight = {0.0f, 1.0f, 0.0f};
  d.p().blockState->ReloadState(nullptr);
  EXPECT_FLOAT_EQ(d.playerParts.bodyRight.x, 1.0f) << "a blocked hit turns the fighter to the opponent";
  d.Frames(3, hold);
  EXPECT_TRUE(d.In(d.p().blockState));
  // A frame without input counts as the release.
  d.Frame();
  EXPECT_TRUE(d.In(d.p().idleState));
}

TEST_F(PlayerMovement, ChargeGainsOneStepAFrameAndMayPassTheMaximumOnce) {
  Duel d;
  InputManager charge;
  charge.charge = true;
  d.p().SetKI(95.0f);
  d.Frame(charge);
  ASSERT_TRUE(d.In(d.p().chargeEnergyState));
  // wait 0.2 s: 7 frames until the timer is below 0, then one step of 1 KI a frame
  int frames = 0;
  // After the wait, going from 95 to 100 takes about five more frames, so the limit of 100 only
  // stops a charge that never fills.
  while (!d.p().chargeEnergyState->isMaxKi && frames < 100) {
    d.Frame(charge);
    ++frames;
  }
  EXPECT_GE(d.p().KI(), 100.0f);
  // A whole step is added without trimming it to the maximum, so KI may end anywhere from 100 to
  // 101. The small margin allows for float error.
  EXPECT_LT(d.p().KI(), 101.0f + 1e-3f);
  EXPECT_EQ(d.playerParts.Count("ShowAura:ground"), 1);
  EXPECT_EQ(d.playerParts.Count("HideAura"), 1);
  d.Frame();
  EXPECT_TRUE(d.In(d.p().idleState)) << "released after the wait: Idle";
}

TEST_F(PlayerMovement, ChargeAtTheLastLevelWithFullKiLeavesOnRelease) {
  Duel d({testsupport::TestLevel(), testsupport::TestLevel(1200, 150.0f, "skin1")});
  InputManager charge;
  charge.charge = true;
  // 100 is the full KI of the first level. A charge begun at full KI with a level left transforms
  // instead of gaining.
  d.p().SetKI(100.0f);
  d.Frame(charge);  // transforms to the last level
  ASSERT_EQ(d.p().currentPowerLevel, 1);
  EXPECT_FLOAT_EQ(d.p().KI(), 50.0f);
  EXPECT_EQ(d.playerParts.Count("ActiveSuperAuraFX"), 1);
  d.Frame();  // released during the transform's 1 s wait: stays
  EXPECT_TRUE(d.In(d.p().chargeEnergyState)) << "the transform's wait holds the fighter";
  // back to Idle after the wait; a new charge left by a counter before its wait ran out
  d.Frames(40);
  ASSERT_TRUE(d.In(d.p().idleState));
  // 60 is below the new maximum of 150, so this is an ordinary charge with its own wait.
  d.p().SetKI(60.0f);
  d.Frame(charge);
  InputManager counter = charge;
  counter.blockPress = true;
  d.Frame(counter);
  ASSERT_TRUE(d.In(d.p().counterState));
  // The counter left the charge with part of its wait unspent. This remainder is what the last
  // step of the test must not inherit, so the test is worthless if it is already 0.
  ASSERT_GT(d.p().chargeEnergyState->waitTime, 0.0f);
  d.Frames(30);
  ASSERT_TRUE(d.In(d.p().idleState));
  // then charge again at full KI of the last level
  d.p().SetKI(150.0f);
  d.Frame(charge);
  ASSERT_TRUE(d.In(d.p().chargeEnergyState));
  // With no level left to reach, full KI is noticed on entry, and the state starts neither a
  // transform nor a wait.
  EXPECT_TRUE(d.p().chargeEnergyState->isMaxKi);
  EXPECT_EQ(d.playerParts.LastAnimation(), "idle_3_1");
  d.Frame(charge);
  EXPECT_FLOAT_EQ(d.p().KI(), 150.0f) << "nothing gained";
  d.Frame();
  EXPECT_TRUE(d.In(d.p().idleState)) << "the release leaves at once: no stale wait";
}

TEST_F(PlayerMovement, ChargeLeavesForCounterUltimateAndSuperMove) {
  struct Case {
    const char* name;
    // A pointer to member lets each row name the button it presses on top of the held charge.
    bool fighter::InputManager::*press;
    float ki;
    int want;  // 0 counter, 1 ultimate, 2 super move, 3 stays
  };
  const Case cases[] = {
      {"block press: counter", &InputManager::blockPress, 60, 0},
      {"ki with the cost: ultimate", &InputManager::ki, 60, 1},
      {"ki without the cost: stays", &InputManager::ki, 40, 3},
      {"attack: super move", &InputManager::attack, 60, 2},
  };
  for (const Case& c : cases) {
    Duel d;
    InputManager charge;
    charge.charge = true;
    d.p().SetKI(c.ki);
    d.Frame(charge);
    // The copy keeps charge held, so leaving the state can only come from the extra button. The
    // press falls on the frame right after entry, while the charge is still waiting, so that wait
    // does not block these exits.
    InputManager in = charge;
    in.*c.press = true;
    d.Frame(in);
    // The order must match the numbers in Case::want, which index this array.
    const fighter::BasicState* want[] = {d.p().counterState, d.p().ultimateMoveState, d.p().superMoveState,
                                         d.p().chargeEnergyState};
    EXPECT_TRUE(d.In(want[c.want])) << c.name;
  }
}

TEST_F(PlayerMovement, DashJumpsNextToTheOpponentAndEachChainCostsKi) {
  Duel d;
  d.n().canBeDashAtk = true;
  // 60 KI pays for the first teleport and the chained one at 20 each, leaving 40 and then 20.
  d.p().SetKI(60.0f);
  d.playerParts.dashOffset = {-20.0f, 0.0f};
  d.Frame(testsupport::Press(&InputManager::teleport));
  ASSERT_TRUE(d.In(d.p().dashState));
  EXPECT_FLOAT_EQ(d.p().KI(), 40.0f);
  d.Frames(4);  // past the 0.1 s wait
  // The offset of -20 is added to the opponent's x of 100.
  EXPECT_FLOAT_EQ(d.playerParts.position.x, 80.0f);
  EXPECT_EQ(d.playerParts.LastAnimation(), "Atk_Combo_1");
  // Together with the four frames before, this makes 10 frames, or 0.33 s. A teleport pressed now
  // restarts the dash.
  d.Frames(6);  // past the 0.3 s change time
  d.Frame(testsupport::Press(&InputManager::teleport));
  EXPECT_TRUE(d.In(d.p().dashState));
  EXPECT_FLOAT_EQ(d.p().KI(), 20.0f) << "the chained teleport costs again";
  EXPECT_FLOAT_EQ(d.p().dashState->_runStateTime, 0.0f);
  EXPECT_EQ(d.n().alerts.back(), fighter::StateID::DashStateID);
  // Taken after the chained teleport, so the one extra alert expected below can only be the one
  // from Idle.
  const auto alerts = d.n().alerts.size();
  d.Frames(25);
  EXPECT_TRUE(d.In(d.p().idleState));
  EXPECT_EQ(d.n().alerts.size(), alerts + 1) << "the restart alerts nobody; Idle does";
}

}  // namespace

namespace {

TEST_F(PlayerMovement, MoveAnimationAndDustTable) {
  struct Case {
    const char* name;
    float x, y;    // stick
    float height;  // the fighter's y (0: on the ground)
    const char* animation;
    const char* dust;  // the call made on the first step, or ""
  };
  const Case cases[] = {
      {"towards the opponent on the ground", 1, 0, 0, "Move_Forward", "SpawnMoveFX"},
      {"away on the ground", -1, 0, 0, "Move_Back", "SpawnSmokeFX"},
      {"forward in the air: no dust", 1, 0, 200, "Move_Forward", ""},
      {"up", 0, 1, 0, "Move_Up", ""},
      {"down in the air", 0, -1, 200, "Move_Down", ""},
      {"down on the ground", 0, -1, 0, "idle_3_1", ""},
  };
  for (const Case& c : cases) {
    Duel d;
    // Both fighters get the same height, so the opponent stays level with the player and only the
    // stick decides the animation.
    d.playerParts.position = {0.0f, c.height, 0.0f};
    d.npcParts.position = {100.0f, c.height, 0.0f};
    d.Frame(testsupport::Stick(c.x, c.y));
    ASSERT_TRUE(d.In(d.p().moveState)) << c.name;
    // The previous frame only entered Move. This one takes the first step, where the dust appears.
    d.Frame(testsupport::Stick(c.x, c.y));
    EXPECT_EQ(d.playerParts.LastAnimation(), c.animation) << c.name;
    const int dust = d.playerParts.Count("SpawnMoveFX") + d.playerParts.Count("SpawnSmokeFX");
    // An empty string has the terminator as its first character, so *c.dust is 0 and no dust is
    // expected.
    EXPECT_EQ(dust, *c.dust ? 1 : 0) << c.name;
    if (*c.dust) {
      // The sum of both kinds is already known to be 1, so finding one of the named kind also
      // rules out the other.
      EXPECT_EQ(d.playerParts.Count(c.dust), 1) << c.name;
    }
    d.Frame(testsupport::Stick(c.x, c.y));
    EXPECT_EQ(d.playerParts.Count("SpawnMoveFX") + d.playerParts.Count("SpawnSmokeFX"), dust)
        << c.name << ": the cooldown holds the next dust";
  }
}

}  // namespace
