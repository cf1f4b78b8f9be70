// The mover on a fighter from the template, on a plain stage with the engine's physics.

#include <gtest/gtest.h>

#include <memory>
#include "battle/mover/fighter_move_controller_2d.h"
#include "battle/templates/fighter_templates.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "tests/support/fighter_stand_ins.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kStanding = kBodySize.y * 0.5f;  // the root's height when the feet touch the ground 0

class FighterMoveController : public testsupport::HeadlessEngineTest {
 protected:
  // The engine's world, or one of our own while the engine declares none.
  FighterMoveController() {
    RunFrames(1);  // a frame has passed: the frame time is 1/30 s
  }
  // Places the root directly instead of through the mover, so a start position is neither clamped
  // nor counted in the velocity.
  engine::Ref<engine::GameObject> Fighter(const FighterTemplateSettings& side, Vector3 at) {
    auto root = BuildFighter(side, testsupport::StandInParts());
    root->transform().SetPosition(at);
    return root;
  }
  static FighterMoveController2D& Mover(const engine::Ref<engine::GameObject>& root) {
    return *root->GetComponent<FighterMoveController2D>();
  }

 private:
};

// The body is 44 wide, so from x 270 its right edge is at 292 and a step of 10 is cut to 8,
// leaving the root at 278.
TEST_F(FighterMoveController, MoveStaysInsideTheStage) {
  (void)testsupport::BuildPlainStage(-300.0f, 300.0f, 300.0f, 0.0f);
  auto p1 = Fighter(PlayerTemplateSettings(), {270.0f, 150.0f, 0.0f});
  Mover(p1).move({10.0f, 0.0f});  // right edge at 292: 8 more
  EXPECT_FLOAT_EQ(p1->transform().position().x, 300.0f - kBodySize.x * 0.5f);
  Mover(p1).move({0.0f, -500.0f});
  EXPECT_FLOAT_EQ(p1->transform().position().y, kStanding) << "feet on the ground";
  // Velocity comes from the distance really covered. The uncut step of -500 would give -15000
  // instead.
  EXPECT_FLOAT_EQ(Mover(p1).velocity.y, (kStanding - 150.0f) * 30.0f) << "the clamped step over 1/30 s";
}

TEST_F(FighterMoveController, ContactsAndShadowEachFrame) {
  (void)testsupport::BuildPlainStage(-300.0f, 300.0f, 300.0f, 0.0f);
  auto p1 = Fighter(PlayerTemplateSettings(), {0.0f, kStanding + 1.5f, 0.0f});
  auto& shadow = *Mover(p1).shadowObj;
  // Contacts and the shadow are refreshed by the frame, not by placing the fighter, so a frame
  // must run before they are read.
  RunFrames(1);
  EXPECT_TRUE(Mover(p1).isGrounded()) << "1.5 above the ground";
  EXPECT_TRUE(Mover(p1).becameGroundedThisFrame());
  EXPECT_TRUE(shadow.activeSelf());
  // Facing is a mirrored BODY scale; the shadow must not pick up a rotation from it.
  p1->transform().Find("BODY")->localScale = {-1.0f, 1.0f, 1.0f};  // faces left
  Mover(p1).move({0.0f, 40.0f});
  RunFrames(1);
  EXPECT_FALSE(Mover(p1).isGrounded());
  EXPECT_FALSE(shadow.activeSelf()) << "no shadow in the air";
  EXPECT_FLOAT_EQ(shadow.transform().rotationZ(), 0.0f);
}

// The second lunge starts at 30 and asks for 60, but ends at 78 - 22 = 56. The free step then
// takes the root to 66, only 12 from the opponent's side and so under the half width of 22, where
// a lunge gives no movement and zero velocity. In the other direction the player's right side is
// at 88, also 12 from the root at 100.
TEST_F(FighterMoveController, LungeStopsAtTheOpponentsBody) {
  (void)testsupport::BuildPlainStage(-300.0f, 300.0f, 300.0f, 0.0f);
  auto p1 = Fighter(PlayerTemplateSettings(), {0.0f, kStanding, 0.0f});
  auto p2 = Fighter(AiTemplateSettings(), {100.0f, kStanding, 0.0f});  // its body's left side at 78
  Mover(p1).moveATK({30.0f, 0.0f});
  EXPECT_NEAR(p1->transform().position().x, 30.0f, 1e-3f) << "far enough: the whole lunge";
  Mover(p1).moveATK({60.0f, 0.0f});
  EXPECT_NEAR(p1->transform().position().x, 78.0f - kBodySize.x * 0.5f, 1e-3f) << "half a body short of it";
  Mover(p1).move({10.0f, 0.0f});  // free movement passes: now closer than half a body
  EXPECT_NEAR(p1->transform().position().x, 66.0f, 1e-3f);
  Mover(p1).moveATK({60.0f, 0.0f});
  EXPECT_NEAR(p1->transform().position().x, 66.0f, 1e-3f) << "within half a body: a dead stop";
  EXPECT_EQ(Mover(p1).velocity, (Vector2{0.0f, 0.0f}));
  Mover(p2).moveATK({-10.0f, 0.0f});
  EXPECT_NEAR(p2->transform().position().x, 100.0f, 1e-3f) << "the other side stops at the player too";
  // Straight up from x 66 the line misses the opponent, whose body begins at 78.
  Mover(p1).moveATK({0.0f, 30.0f});
  EXPECT_NEAR(p1->transform().position().y, kStanding + 30.0f, 1e-3f) << "a lunge off the line is not stopped";
}

TEST_F(FighterMoveController, WithoutAStageNothingIsClampedOrTouched) {
  auto p1 = Fighter(PlayerTemplateSettings(), {0.0f, 0.0f, 0.0f});
  Mover(p1).move({5000.0f, -5000.0f});
  RunFrames(1);
  EXPECT_FLOAT_EQ(p1->transform().position().x, 5000.0f);
  EXPECT_FALSE(Mover(p1).collisionState.hasCollision());
  (void)testsupport::BuildPlainStage(-300.0f, 300.0f, 300.0f, 0.0f);  // loaded later: found on the next step
  // The step may be small but must head outwards: the fighter is far past the right bound, and the
  // clamp turns 1 into -4722, back to x 278.
  Mover(p1).move({1.0f, 0.0f});
  EXPECT_FLOAT_EQ(p1->transform().position().x, 300.0f - kBodySize.x * 0.5f);
}

TEST_F(FighterMoveController, DashOffsetIsTwentyLongOrZero) {
  auto p1 = Fighter(PlayerTemplateSettings(), {0.0f, 0.0f, 0.0f});
  // Each call uses two floats, so the first gets (0.3, -0.9) and the second (0, 0). The argument
  // is the same both times; the draw alone makes the difference.
  engine::Random::QueueFloats({0.3f, -0.9f, 0.0f, 0.0f});
  EXPECT_NEAR(Mover(p1).CalDashPosition({500.0f, 20.0f}).Length(), 20.0f, 1e-4f);
  EXPECT_EQ(Mover(p1).CalDashPosition({500.0f, 20.0f}), (Vector2{0.0f, 0.0f})) << "the degenerate draw";
}

}  // namespace
}  // namespace fighter
