// The mover's rules without a scene: clamping, contacts, velocity, the lunge stop, the teleport offset.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "battle/fighter/fighter_math.h"
#include "battle/mover/fighter_mover.h"
#include "engine/core/random.h"

namespace fighter {
namespace {

using engine::Vector2;

// Stage -100..100 by 0..200; body 40 x 100 (half 20 x 50).
FighterMover StageMover() {
  // The bounds are given as left, right, top, bottom. With this body the centre can stand from -80
  // to 80 across and from 50 to 150 up, which is what the numbers in the tables below are measured
  // against.
  FighterMover mover;
  mover.bounds = StageBounds{-100.0f, 100.0f, 200.0f, 0.0f};
  mover.bodySize = {40.0f, 100.0f};
  mover.colliderSize = {40.0f, 100.0f};
  return mover;
}

// The position is the centre of the body, and the expected value is the step that is left, not the
// place where it ends.
struct ClampCase {
  const char* name;
  Vector2 position;
  Vector2 step;
  Vector2 clamped;
};

// A step is checked against the bound it heads for. From x 75 the right edge is at 95, so 10
// becomes 5; from y 52 the feet are 2 above the ground, so -10 becomes -2. A body already outside
// is pulled back only when it moves further out: at x 90 the edge is at 110, and a step of 3
// becomes -10, while -3 stays as it is.
TEST(FighterMoverClamp, Table) {
  const ClampCase cases[] = {
      {"inside: unchanged", {0, 100}, {10, -10}, {10, -10}},
      {"right edge 5 past right stops on right", {75, 100}, {10, 0}, {5, 0}},
      {"left edge past left stops on left", {-75, 100}, {-10, 0}, {-5, 0}},
      {"up past the sky stops on it", {0, 145}, {0, 10}, {0, 5}},
      {"down past the ground stops on it", {0, 52}, {0, -10}, {0, -2}},
      {"both axes at a corner", {75, 145}, {10, 10}, {5, 5}},
      {"edge exactly on the bound: no further", {80, 100}, {3, 0}, {0, 0}},
      {"outside, moving further out: pulled back", {90, 100}, {3, 0}, {-10, 0}},
      {"outside, moving away: untouched", {90, 100}, {-3, 0}, {-3, 0}},
      {"below the ground, moving up: untouched", {0, 40}, {0, 4}, {0, 4}},
      {"a zero step stays zero", {75, 145}, {0, 0}, {0, 0}},
  };
  const FighterMover mover = StageMover();
  for (const ClampCase& c : cases) {
    const Vector2 got = mover.ClampStep(c.position, c.step);
    EXPECT_FLOAT_EQ(got.x, c.clamped.x) << c.name;
    EXPECT_FLOAT_EQ(got.y, c.clamped.y) << c.name;
  }
  // The bounds are optional, and an empty value means there is no stage; the same step would
  // otherwise have been turned into a pull back.
  FighterMover unbounded = StageMover();
  unbounded.bounds.reset();
  EXPECT_EQ(unbounded.ClampStep({95, 100}, {50, 0}), (Vector2{50, 0})) << "no stage: nothing is clamped";
}

struct ContactCase {
  const char* name;
  Vector2 position;
  bool below, above, left, right;
};

// The distance must be strictly less than 2: feet at 1.5 touch, feet at exactly 2 do not. There is
// no lower limit, so at y -20, with the feet at -70, the fighter still counts as grounded.
TEST(FighterMoverContacts, WithinTwoUnitsOfABound) {
  const ContactCase cases[] = {
      {"bottom 1.5 above the ground: grounded", {0, 51.5f}, true, false, false, false},
      {"bottom 2 above the ground: not", {0, 52.0f}, false, false, false, false},
      {"top 1.5 under the sky", {0, 148.5f}, false, true, false, false},
      {"top 2 under the sky: not", {0, 148.0f}, false, false, false, false},
      {"left edge 1.5 from the left", {-78.5f, 100}, false, false, true, false},
      {"right edge 1.5 from the right", {78.5f, 100}, false, false, false, true},
      {"right edge 2 from the right: not", {78.0f, 100}, false, false, false, false},
      {"outside the stage counts as touching", {0, -20}, true, false, false, false},
  };
  for (const ContactCase& c : cases) {
    // A new mover for each row, since the contacts remember the frame before.
    FighterMover mover = StageMover();
    mover.RefreshContacts(c.position);
    EXPECT_EQ(mover.isGrounded(), c.below) << c.name;
    EXPECT_EQ(mover.hitSky(), c.above) << c.name;
    EXPECT_EQ(mover.collisionState.left, c.left) << c.name;
    EXPECT_EQ(mover.collisionState.right, c.right) << c.name;
    EXPECT_EQ(mover.hitWall(), c.left || c.right) << c.name;
    EXPECT_EQ(mover.collisionState.hasCollision(), c.below || c.above || c.left || c.right) << c.name;
  }
}

// One mover goes through all the frames, because "became" and "was" depend on the previous
// refresh. At y 51 the feet are 1 above the ground: the first such frame is a landing, the second
// is not, as the fighter was grounded already. At 80 it has left the ground but "was" still holds,
// and at 50 it lands anew.
TEST(FighterMoverContacts, BecameGroundedForExactlyOneFrame) {
  FighterMover mover = StageMover();
  struct Frame {
    float y;
    bool grounded, became, was;
  };
  const Frame frames[] = {{120, false, false, false},
                          {51, true, true, false},
                          {51, true, false, true},
                          {80, false, false, true},
                          {50, true, true, false}};
  int i = 0;
  for (const Frame f : frames) {
    mover.RefreshContacts({0, f.y});
    EXPECT_EQ(mover.isGrounded(), f.grounded) << "frame " << i;
    EXPECT_EQ(mover.becameGroundedThisFrame(), f.became) << "frame " << i;
    EXPECT_EQ(mover.wasGroundedLastFrame(), f.was) << "frame " << i;
    ++i;
  }
}

// A step of 3 over 1/30 s is a speed of 90. With no time passed there is nothing to divide by, so
// the last velocity stays, whereas a zero step over real time does bring it to zero.
TEST(FighterMoverVelocity, StepOverFrameTimeAndZeroTimeKeepsIt) {
  FighterMover mover;
  mover.Moved({3, -6}, 1.0f / 30.0f);
  EXPECT_FLOAT_EQ(mover.velocity.x, 90.0f);
  EXPECT_FLOAT_EQ(mover.velocity.y, -180.0f);
  mover.Moved({50, 50}, 0.0f);
  EXPECT_FLOAT_EQ(mover.velocity.x, 90.0f) << "dt 0 keeps the velocity";
  EXPECT_FLOAT_EQ(mover.velocity.y, -180.0f) << "dt 0 keeps the velocity";
  mover.Moved({0, 0}, 0.5f);
  EXPECT_EQ(mover.velocity, (Vector2{0, 0})) << "a stopped step at dt > 0";
}

// Stands in for the physics cast: it gives back the same distance whatever it is asked, and
// records the length and direction of each call so that a test can see if and how the mover asked.
// An empty distance means nothing was hit.
struct ScriptedProbe final : LungeProbe {
  std::optional<float> distance;
  std::vector<float> lengths;
  std::vector<Vector2> directions;
  std::optional<float> DistanceToEnemy(Vector2, Vector2 direction, float length) override {
    directions.push_back(direction);
    lengths.push_back(length);
    return distance;
  }
};

// The distance to the enemy runs from the centre of the body, not from its front edge.
struct LungeCase {
  const char* name;
  std::optional<float> enemyAt;
  Vector2 step;
  Vector2 result;
};

// The allowed step is the distance less the half width: 30 - 20 = 10 of the 25 asked for. At 20 or
// nearer nothing is left, and the result is zero, never a step backwards.
TEST(FighterMoverLunge, StopsHalfABodyShortOfTheEnemy) {
  const LungeCase cases[] = {
      {"nothing in the way", std::nullopt, {25, 0}, {25, 0}},
      {"enemy 30 ahead of a 20 half width: 10 of 25", 30.0f, {25, 0}, {10, 0}},
      {"leftwards the same", 30.0f, {-25, 0}, {-10, 0}},
      {"enemy within half the width: dead stop", 15.0f, {25, 0}, {0, 0}},
      {"enemy exactly at half the width: dead stop", 20.0f, {25, 0}, {0, 0}},
  };
  for (const LungeCase& c : cases) {
    const FighterMover mover = StageMover();
    ScriptedProbe probe;
    probe.distance = c.enemyAt;
    const Vector2 got = mover.StopAtEnemy({0, 100}, c.step, &probe);
    EXPECT_NEAR(got.x, c.result.x, 1e-4f) << c.name;
    EXPECT_NEAR(got.y, c.result.y, 1e-4f) << c.name;
    ASSERT_EQ(probe.lengths.size(), 1u) << c.name;
    // The cast is 45 long because the front edge runs 20 ahead of the centre. A cast of only the
    // step, 25, would miss the enemy at 30 and let the body run into it.
    EXPECT_FLOAT_EQ(probe.lengths[0], 25.0f + 20.0f) << c.name << ": the step plus half the width";
    EXPECT_FLOAT_EQ(probe.directions[0].Length(), 1.0f) << c.name;
  }
  // A zero step has no direction to cast in, so the mover must return before it asks the probe,
  // even with an enemy at distance 0.
  ScriptedProbe probe;
  probe.distance = 0.0f;
  EXPECT_EQ(StageMover().StopAtEnemy({0, 100}, {0, 0}, &probe), (Vector2{0, 0}));
  EXPECT_TRUE(probe.lengths.empty()) << "a zero step casts nothing";
}

TEST(FighterMoverDash, OffsetHasLength20OrZero) {
  // A fixed seed makes the 200 draws the same in every run, so a failure can be repeated.
  engine::Random::InitState(7);
  for (int i = 0; i < 200; ++i) {
    const float x = engine::Random::Range(-1.0f, 1.0f);
    const float y = engine::Random::Range(-1.0f, 1.0f);
    EXPECT_NEAR(FighterMover::DashOffset(x, y).Length(), 20.0f, 1e-3f) << x << ", " << y;
  }
  // Draws the loop is unlikely to hit. The square of 1e-20 is 1e-40, below the smallest normal
  // float, yet the offset must still come out 20 long; only an exact (0, 0) has no direction and
  // gives zero.
  for (const Vector2 draw : {Vector2{1, 0}, Vector2{-1, -1}, Vector2{1e-20f, 0}}) {
    EXPECT_NEAR(FighterMover::DashOffset(draw.x, draw.y).Length(), 20.0f, 1e-3f) << draw.x << ", " << draw.y;
  }
  EXPECT_EQ(FighterMover::DashOffset(0, 0), (Vector2{0, 0})) << "the degenerate draw";
}

// Vectors without a usable direction give zero instead of spreading NaN: one NaN component clears
// the whole result, the good one included. The plain case is 3 and 4 over a length of 5.
TEST(FighterMath, NormalisedZeroIsZero) {
  EXPECT_EQ(Normalized(Vector2{0, 0}), (Vector2{0, 0}));
  EXPECT_EQ(Normalized(engine::Vector3{0, 0, 0}), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(Normalized(Vector2{NAN, 1}), (Vector2{0, 0}));
  const Vector2 v = Normalized(Vector2{3, 4});
  EXPECT_FLOAT_EQ(v.x, 0.6f);
  EXPECT_FLOAT_EQ(v.y, 0.8f);
}

}  // namespace
}  // namespace fighter
