/*
 * Runs a SkeletonAnimator on the real humanoid skeleton in a headless engine and checks what
 * reaches the fighter and the attack collider. Play starts an animation; as frames pass, its "Hit"
 * event hands the move's index to the fighter and switches the collider on, and completion or
 * another animation switches it off. Play alone advances no time, so a test has to run frames
 * before an event can fire. The fixture builds the character anew for each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "battle/animation/skeleton_animator.h"
#include "engine/anim/skeleton_loader.h"
#include "engine/core/game_object.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

using engine::GameObject;
using engine::anim::SkeletonAnimation;

// Stands in for BaseCharacter: records what the animator tells it.
class FakeFighter : public engine::Component, public HitDataIndexSetter {
 public:
  void SetHitDataIndex(HitDataIndexName index) override { indexes.push_back(index); }
  // Keeps all indexes in order rather than the last one, so a stray or repeated event shows up.
  std::vector<HitDataIndexName> indexes;
};

class SkeletonAnimatorTest : public testsupport::HeadlessEngineTest {
 protected:
  SkeletonAnimatorTest() {
    auto root = GameObject::Create("Player_KAZE");
    fighter_ = root->AddComponent<FakeFighter>();
    auto body = GameObject::Create("BODY", &root->transform());
    auto sprite = GameObject::Create("SPRITE", &body->transform());
    figure_ = sprite->AddComponent<SkeletonAnimation>();
    EXPECT_TRUE(figure_->Load("Skeletons/humanoid", "kaze"));
    collider_ = GameObject::Create("ATK_COLLIDER", &body->transform());
    // Starts switched off, so that its going on can be put down to an event.
    collider_->SetActive(false);
    // Added last, because the animator looks up the fighter, the figure and the collider in this
    // tree.
    animator_ = root->AddComponent<SkeletonAnimator>();
    RunFrames(1);  // Start: the animator listens
  }

  // Plays `name` and runs frames until the collider goes on (or `frames` ran); the frames it took.
  std::optional<int> FramesToCollider(std::string_view name, int frames = 40) {
    // The collider must be off after this call, or the answer would be 1 whatever the event's
    // time. The default of 40 frames allows 1.33 s for the blow.
    animator_->Play(name);
    for (int i = 1; i <= frames; ++i) {
      RunFrames(1);
      if (collider_->activeSelf()) return i;
    }
    return std::nullopt;
  }

  engine::Ref<FakeFighter> fighter_;
  engine::Ref<SkeletonAnimation> figure_;
  engine::Ref<GameObject> collider_;
  engine::Ref<SkeletonAnimator> animator_;
};

TEST_F(SkeletonAnimatorTest, FindsItsPartsWhenCreated) {
  EXPECT_EQ(animator_->mSkeletonAnimation, figure_);
  EXPECT_EQ(animator_->mAttackCollider, collider_);
  EXPECT_EQ(animator_->mCharacter.get(), fighter_.get());
}

// Every animation's "Hit" selects its move's hit and arms the collider at the blow; the animation's
// completion disarms it. Frames are 1/30 s.
TEST_F(SkeletonAnimatorTest, HitEventsSelectTheMovesHit) {
  struct Case {
    const char* animation;
    HitDataIndexName index;
  } cases[] = {
      {"Atk_Combo_0", HitDataIndexName::ATK_COMBO_1},  {"Atk_Combo_7", HitDataIndexName::ATK_COMBO_2},
      {"Atk_Combo_2", HitDataIndexName::ATK_COMBO_3},  {"Atk_Combo_3", HitDataIndexName::ATK_COMBO_4},
      {"Atk_Strong_1", HitDataIndexName::SUPER_ATK_1}, {"Atk_Strong_Dash", HitDataIndexName::SUPER_ATK_PUSH},
      {"Atk_Combo_1", HitDataIndexName::DASH_ATK},     {"Atk_Combo_4", HitDataIndexName::DASH_ATK},
      {"Atk_Combo_5", HitDataIndexName::DASH_ATK},     {"Counter_prepare", HitDataIndexName::COUNTER_ATK},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HitIndexForAnimation(c.animation), c.index) << c.animation;
    // Passing through idle gives each case the same start; clearing the indexes afterwards leaves
    // just this move's own in the list.
    animator_->Play("idle_3_1");
    RunFrames(1);
    fighter_->indexes.clear();
    const auto frames = FramesToCollider(c.animation);
    ASSERT_TRUE(frames.has_value()) << c.animation << ": no \"Hit\" switched the collider on";
    const auto* animation = figure_->skeleton().data().FindAnimation(c.animation);
    // The expected frame below comes from events[0], so there must be exactly one event. A blow at
    // 0.14 s is 4.2 frames and lands in frame 5. The small amount taken off before rounding up
    // keeps a time of 3 whole frames from becoming 4 through float error.
    ASSERT_EQ(animation->events.size(), 1u) << c.animation;
    // The frame whose end reaches the event's time (an event on a frame boundary fires in that frame).
    EXPECT_EQ(*frames, static_cast<int>(std::ceil(animation->events[0].time * 30.0f - 1e-3f))) << c.animation;
    EXPECT_EQ(fighter_->indexes, std::vector<HitDataIndexName>{c.index}) << c.animation;
    // Some frames have already run, so a further full duration is sure to pass the end.
    RunFor(animation->duration);
    EXPECT_FALSE(collider_->activeSelf()) << c.animation << ": completion switches it off";
  }
}

TEST_F(SkeletonAnimatorTest, AnimationsWithoutABlowHaveNoHit) {
  for (std::string_view name : kFighterAnimations) {
    // Moves with a hit are covered above. For the rest an event in the skeleton data fails here,
    // which catches a blow added without an entry in the hit table.
    if (HitIndexForAnimation(name)) continue;
    EXPECT_TRUE(figure_->skeleton().data().FindAnimation(name)->events.empty()) << name;
  }
}

TEST_F(SkeletonAnimatorTest, StartingAnotherAnimationSwitchesTheColliderOff) {
  ASSERT_TRUE(FramesToCollider("Atk_Strong_Dash").has_value());
  // No frame runs between this call and the check, so Play itself has to switch the collider off.
  animator_->Play("Atk_Strong_1");  // the dash connected
  EXPECT_FALSE(collider_->activeSelf());
  ASSERT_TRUE(FramesToCollider("Atk_Strong_1").has_value()) << "already playing: runs on to its own Hit";
  EXPECT_EQ(fighter_->indexes.back(), HitDataIndexName::SUPER_ATK_1);
}

// A "Hit" in an animation outside the table: its name is logged as an error, the index stays,
// the collider goes on all the same. Other events are ignored.
TEST_F(SkeletonAnimatorTest, HitInAnUnmappedAnimationIsLoggedAndKeepsTheIndex) {
  const auto& data = figure_->skeleton().data();
  const engine::anim::TrackEntry knee{data.FindAnimation("Atk_Combo_6"), false, 0.0};
  const engine::anim::TrackEntry jab{data.FindAnimation("Atk_Combo_0"), false, 0.0};
  // OnEvent is called directly with hand-made entries, so the event can be made up and no frame is
  // needed. "Step" comes on a mapped animation, which shows that the event's name matters too.
  animator_->OnEvent(jab, {0.3f, "Step"});
  EXPECT_FALSE(collider_->activeSelf()) << "not a Hit";
  EXPECT_TRUE(fighter_->indexes.empty());
  animator_->OnEvent(knee, {0.14f, "Hit"});
  EXPECT_TRUE(LogContains("Atk_Combo_6"));
  EXPECT_TRUE(fighter_->indexes.empty()) << "the previous index stays";
  EXPECT_TRUE(collider_->activeSelf());
}

TEST_F(SkeletonAnimatorTest, ReplayingTheCurrentAnimationDoesNotRestartIt) {
  animator_->Play("idle_3_1");
  RunFrames(10);
  for (int i = 0; i < 5; ++i) {
    animator_->Play("idle_3_1");  // the Idle state asks every frame
    RunFrames(1);
  }
  // 10 frames and then 5 with a repeated Play make 15; a restart on each call would leave 1/30.
  EXPECT_NEAR(figure_->state().current()->trackTime, 15.0 / 30.0, 1e-5);
  animator_->Play("Block");
  RunFrames(2);
  animator_->Play("Block");
  EXPECT_NEAR(figure_->state().current()->trackTime, 2.0 / 30.0, 1e-5);
}

TEST_F(SkeletonAnimatorTest, OnlyIdleLoops) {
  for (std::string_view name : kFighterAnimations) {
    animator_->Play(name);
    ASSERT_EQ(figure_->state().currentName(), name) << "the skeleton holds " << name;
    EXPECT_EQ(figure_->state().current()->loop, name == "idle_3_1") << name;
  }
  // One that does not loop holds its last pose.
  animator_->Play("Tranform_2_2");
  // Runs well past the end: the animation time stays at 1.0 instead of wrapping round to the
  // start.
  RunFor(3.0);
  EXPECT_NEAR(figure_->state().current()->animationTime(), 1.0f, 1e-5f);
}

TEST_F(SkeletonAnimatorTest, UnknownAnimationKeepsTheCurrentOne) {
  animator_->Play("Block");
  animator_->Play("Dance");
  EXPECT_EQ(figure_->state().currentName(), "Block");
  EXPECT_TRUE(LogContains("Dance"));
}

TEST_F(SkeletonAnimatorTest, ChangeSkinPutsTheSlotsBackToSetup) {
  const int eye = figure_->skeleton().data().FindSlot("eye_white");
  animator_->Play("Hit_die");
  RunFor(0.6);
  // Without a changed alpha at this point, the check for 1.0 after the skin change would prove
  // nothing.
  ASSERT_NE(figure_->skeleton().slot(eye).color.a, 1.0f) << "the fall shuts the eyes";
  animator_->ChangeSkin("kaze_lv2");
  EXPECT_EQ(figure_->skeleton().skinName(), "kaze_lv2");
  EXPECT_EQ(figure_->skeleton().slot(eye).color.a, 1.0f);
  // An unknown skin leaves the one in use.
  animator_->ChangeSkin("nobody");
  EXPECT_EQ(figure_->skeleton().skinName(), "kaze_lv2");
}

}  // namespace
}  // namespace fighter
