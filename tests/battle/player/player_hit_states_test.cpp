// The player's HitNormal, HitHard, Dead and Win states on recorded parts.

#include <gtest/gtest.h>

#include "tests/battle/support/duel.h"
#include "tests/support/headless_engine.h"

namespace {

using fighter::HitDataIndexName;
using testsupport::Duel;

class PlayerHitStates : public testsupport::HeadlessEngineTest {};

// Builds one hit that differs between calls only in type and direction. The 0.5 s stunTime is the
// number that the frame counts in the HitHard tests below depend on.
fighter::HitData Hit(fighter::HitType type, fighter::HitDirection direction) {
  fighter::HitData h;
  h.index = HitDataIndexName::ATK_COMBO_1;
  h.hitType = type;
  h.hitDirection = direction;
  h.dame = 10;
  h.pushForce = 300.0f;
  h.friction = 2.0f;
  h.stunTime = 0.5f;
  h.moveTime = 0.3f;
  return h;
}

TEST_F(PlayerHitStates, HitNormalAnimationByDirectionAndKnockBackAway) {
  struct Case {
    fighter::HitDirection direction;
    const char* animation;
  };
  using D = fighter::HitDirection;
  // The None row expects the animation that was already playing before the hit, which is the idle
  // one. That holds only because each case builds a new Duel, so a pose from the row before cannot
  // carry over.
  const Case cases[] = {{D::Vertical, "Hit_Normal_0"}, {D::Horizontal, "Hit_Normal_1"}, {D::None, "idle_3_1"}};
  for (const Case& c : cases) {
    Duel d;
    d.p().OnGetHit(Hit(fighter::HitType::Normal, c.direction), {});
    EXPECT_EQ(d.playerParts.LastAnimation(), c.animation) << "a None hit keeps the previous animation";
    // A frame runs between the hit and the check so that moves.back() reads a step taken after the
    // hit.
    d.Frame();
    EXPECT_LT(d.playerParts.moves.back().x, 0.0f) << "knocked away from the opponent on its right";
  }
}

TEST_F(PlayerHitStates, HitHardBouncesOffWallAndSkyThenStopsSlidingOnLanding) {
  Duel d;
  d.playerParts.position = {0.0f, 100.0f, 0.0f};  // in the air
  // The throw points away from the opponent. From (100, 200) to (0, 100) both components are
  // negative, so a bounce on either axis shows up as a change of sign.
  d.npcParts.position = {100.0f, 200.0f, 0.0f};   // above right: thrown down-left
  d.p().OnGetHit(Hit(fighter::HitType::Hard, fighter::HitDirection::Horizontal), {});
  ASSERT_TRUE(d.In(d.p().hitHardState));
  EXPECT_TRUE(d.p().canBeDashAtk);
  const engine::Vector2 start = d.p().hitHardState->hitDirection;
  ASSERT_LT(start.x, 0.0f);
  ASSERT_LT(start.y, 0.0f);
  d.playerParts.wall = true;
  d.playerParts.sky = true;
  d.Frame();
  EXPECT_GT(d.p().hitHardState->hitDirection.x, 0.0f) << "the wall turns x";
  EXPECT_GT(d.p().hitHardState->hitDirection.y, 0.0f) << "the sky turns y";
  // Both contacts are cleared after a single frame, so the next frame sees the landing alone and
  // no second bounce.
  d.playerParts.wall = d.playerParts.sky = false;
  d.playerParts.becameGrounded = true;
  d.Frame();
  EXPECT_FLOAT_EQ(d.p().hitHardState->hitDirection.x, 0.0f);
  EXPECT_EQ(d.playerParts.Count("SpawnGroundSmashFX"), 1);
  EXPECT_EQ(d.playerParts.Heard(fighter::SoundIndex::GROUND_SMASH), 1);
  EXPECT_FALSE(d.p().canBeDashAtk);
  // Fifteen frames of 1/30 s make up the 0.5 s stun, after which the state has to give way to
  // Idle.
  d.Frames(15);
  EXPECT_TRUE(d.In(d.p().idleState));
}

TEST_F(PlayerHitStates, HitHardEndedByItsStunInMidAirClosesTheTeleportWindow) {
  Duel d;
  d.playerParts.position = {0.0f, 100.0f, 0.0f};  // in the air, and it never lands
  d.npcParts.position = {100.0f, 100.0f, 0.0f};
  d.p().OnGetHit(Hit(fighter::HitType::Hard, fighter::HitDirection::Horizontal), {});
  ASSERT_TRUE(d.In(d.p().hitHardState));
  ASSERT_TRUE(d.p().canBeDashAtk) << "open to a teleport while thrown";
  // The cap of 60 frames is 2 s, four times the stun. A state that never ends fails the next
  // assertion instead of hanging the test.
  int frames = 0;
  while (d.In(d.p().hitHardState) && frames++ < 60) d.Frame();
  ASSERT_TRUE(d.In(d.p().idleState)) << "the stun (0.5 s) ends the state";
  EXPECT_EQ(d.playerParts.Count("SpawnGroundSmashFX"), 0) << "it never landed";
  EXPECT_FALSE(d.p().canBeDashAtk) << "the window closes with the state, landed or not";
}

TEST_F(PlayerHitStates, DeathInTheAirFallsAwayAndShowsTheDeathOnLanding) {
  struct Case {
    float opponentX;
    float drift;  // sign of the throw
  };
  // The opponent stands once on each side, so the throw has to change sign with its position.
  for (const Case c : {Case{100.0f, -1.0f}, Case{-100.0f, 1.0f}}) {
    Duel d;
    d.playerParts.position = {0.0f, 300.0f, 0.0f};
    d.npcParts.position = {c.opponentX, 300.0f, 0.0f};
    d.Frame();  // Idle turns to the opponent
    d.p().SetHP(0);
    // SetHP(0) enters Dead within the call; no frame has run yet.
    ASSERT_TRUE(d.In(d.p().deadState));
    EXPECT_EQ(d.playerParts.Count("StartShowDeadOne"), 0) << "nothing shown in the air";
    d.Frame();
    const engine::Vector2 v = d.p().deadState->_velocity;
    // The throw starts at 500 and loses 300 a second, so one frame leaves 500 - 10 = 490, signed
    // by drift. Gravity adds -900 / 30 = -30 to y in the same frame.
    EXPECT_NEAR(v.x, c.drift * (500.0f - 300.0f / 30.0f), 1e-2f);
    EXPECT_NEAR(v.y, -900.0f / 30.0f, 1e-2f);
    int frames = 0;
    // Falling 300 units at 900 per second squared takes about 0.8 s, or some 25 frames, so 200 is
    // only a guard against an endless loop.
    while (d.playerParts.Count("StartShowDeadOne") == 0 && frames++ < 200) {
      d.Frame();
      // The test reports the landing itself: the flag goes up once y reaches the floor and comes
      // down as soon as the death has been shown.
      if (d.playerParts.position.y <= 0.0f) d.playerParts.becameGrounded = d.playerParts.Count("StartShowDeadOne") == 0;
    }
    EXPECT_EQ(d.playerParts.Count("StartShowDeadOne"), 1);
    EXPECT_EQ(d.playerParts.Count("SpawnGroundSmashFX"), 1);
  }
}

TEST_F(PlayerHitStates, WinRecordsTheHpAndPosesOnTheGround) {
  for (const bool airborne : {false, true}) {
    Duel d;
    d.playerParts.position = {0.0f, airborne ? 90.0f : 0.0f, 0.0f};
    // 640 differs from the full 1000, so RecordWin must have been given the current HP and not the
    // maximum.
    d.p().SetHP(640);
    d.n().SetHP(0);
    ASSERT_TRUE(d.In(d.p().winState));
    EXPECT_EQ(d.playerParts.Count("RecordWin:640"), 1);
    EXPECT_EQ(d.playerParts.LastAnimation(), airborne ? "Move_Down" : "Tranform_2_2");
    EXPECT_EQ(d.n().alerts.back(), fighter::StateID::NullStateID) << "Win carries the id 0";
    if (airborne) {
      d.Frames(30);
      EXPECT_FLOAT_EQ(d.playerParts.position.y, 0.0f) << "sinks to the ground";
      // The landing is signalled by this flag, raised by hand here, and the ground pose is checked
      // only after the frame that reads it.
      d.playerParts.becameGrounded = true;
      d.Frame();
      EXPECT_EQ(d.playerParts.LastAnimation(), "Tranform_2_2");
    }
  }
}

TEST_F(PlayerHitStates, PauseAndResumeTheChargeLoop) {
  Duel d;
  // The fighter is still in Idle here, so both calls reach the sound without a charge being under
  // way.
  d.p().OnPause();
  d.p().OnResume();
  EXPECT_EQ(d.playerParts.Count("PauseSound"), 1);
  EXPECT_EQ(d.playerParts.Count("ResumeSound"), 1);
}

}  // namespace
