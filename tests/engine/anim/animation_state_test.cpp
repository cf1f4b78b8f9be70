/*
 * Steps an AnimationState by hand, without an engine, and checks which listener calls each step
 * causes and in what order. A Recorder turns start, event and complete calls into one line of
 * text, which the tests compare after calling Update with chosen seconds. Later tests add
 * listeners that switch animations in the middle of a step, and the last one applies the state to
 * a skeleton to check the pose.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "tests/engine/anim/tiny_skeleton.h"

namespace {

using engine::anim::AnimationState;
using engine::anim::EventKey;
using engine::anim::TrackEntry;

// Everything the listeners saw, as one line: "start swing, Begin, Hit, complete swing".
class Recorder {
 public:
  // The listeners hold this object's address, so it must stay in place and outlive the last
  // Update. Tests create it before adding their own listeners, so it notes an event before they
  // react to it.
  explicit Recorder(AnimationState& state) {
    state.onStart += [this](const TrackEntry& e) { Note("start " + e.name()); };
    state.onComplete += [this](const TrackEntry& e) { Note("complete " + e.name()); };
    state.onEvent += [this](const TrackEntry&, const EventKey& e) { Note(e.name); };
  }
  // Hands over the text and starts again, so each check sees what happened since the previous one.
  std::string Take() {
    std::string out = line_.str();
    line_.str({});
    return out;
  }

 private:
  void Note(const std::string& what) {
    // Emptying the stream puts its write position back to 0, so the first note after Take gets no
    // comma either.
    if (line_.tellp() > 0) line_ << ", ";
    line_ << what;
  }
  std::ostringstream line_;
};

// "swing" lasts 1 s with events Begin@0, Hit@0.25, Mid@0.5, End@1.
TEST(AnimationEvents, FireOncePerPassInTimeOrder) {
  // A step covers the times after the previous position up to and including the new one; the very
  // first step also includes time 0. With a loop, 0.9 then 0.4 ends at 1.3: the second step passes
  // End at 1, completes, then fires Begin and Hit of the next pass, 0.3 s in. Landing exactly on
  // 1.0 completes the pass, but the next Begin waits for a step that goes beyond it.
  struct Case {
    const char* name;
    bool loop;
    std::vector<float> steps;
    const char* expected;  // after SetAnimation and every step
    double trackTime;
  } cases[] = {
      {"small steps, one pass",
       false,
       {0.1f, 0.1f, 0.1f, 0.3f, 0.5f},
       "start swing, Begin, Hit, Mid, End, complete swing",
       1.1},
      {"one step over the whole animation", false, {2.0f}, "start swing, Begin, Hit, Mid, End, complete swing", 2.0},
      {"an event exactly at a step's end fires once", false, {0.25f, 0.25f}, "start swing, Begin, Hit, Mid", 0.5},
      {"no repeat after completing without a loop",
       false,
       {1.0f, 1.0f, 5.0f},
       "start swing, Begin, Hit, Mid, End, complete swing",
       7.0},
      {"loop wrap inside a step",
       true,
       {0.9f, 0.4f},
       "start swing, Begin, Hit, Mid, End, complete swing, Begin, Hit",
       1.3},
      {"a step over three passes",
       true,
       {3.1f},
       "start swing, Begin, Hit, Mid, End, complete swing, Begin, Hit, Mid, End, complete swing, Begin, Hit, Mid, "
       "End, complete swing, Begin",
       3.1},
      {"landing exactly on the loop end",
       true,
       {1.0f, 0.1f},
       "start swing, Begin, Hit, Mid, End, complete swing, Begin",
       1.1},
      {"zero steps (a paused game) fire nothing", true, {0.0f, 0.0f}, "start swing", 0.0},
  };
  const auto data = anim_test::TinySkeleton();
  for (const Case& c : cases) {
    AnimationState state(data);
    Recorder recorder(state);
    ASSERT_TRUE(state.SetAnimation("swing", c.loop)) << c.name;
    for (const float step : c.steps) state.Update(step);
    EXPECT_EQ(recorder.Take(), c.expected) << c.name;
    ASSERT_NE(state.current(), nullptr) << c.name;
    // Track time is neither wrapped nor held: it reads 3.1 after three passes and 7.0 for a
    // one-second animation without a loop. The tolerance covers sums of float steps.
    EXPECT_NEAR(state.current()->trackTime, c.trackTime, 1e-5) << c.name;
  }
}

TEST(AnimationEvents, TimeScaleZeroFreezesAndScalesOtherwise) {
  const auto data = anim_test::TinySkeleton();
  AnimationState state(data);
  Recorder recorder(state);
  state.SetAnimation("swing", false);
  state.timeScale = 0.0f;
  state.Update(10.0f);
  EXPECT_EQ(recorder.Take(), "start swing") << "frozen: not even the event at 0";
  EXPECT_EQ(state.current()->trackTime, 0.0);
  state.timeScale = 0.5f;
  // Half a second at half speed is 0.25 s, exactly Hit's time, which counts as reached.
  state.Update(0.5f);
  EXPECT_EQ(recorder.Take(), "Begin, Hit");
  EXPECT_NEAR(state.current()->trackTime, 0.25, 1e-6);
}

TEST(AnimationEvents, ListenerThatSwitchesAnimationDropsTheRest) {
  const auto data = anim_test::TinySkeleton();
  AnimationState state(data);
  Recorder recorder(state);
  // Switches from within swing's own step. The recorder was added first, so Hit is noted ahead of
  // the start of rest.
  state.onEvent += [&](const TrackEntry& entry, const EventKey& e) {
    if (entry.name() == "swing" && e.name == "Hit") state.SetAnimation("rest", false);
  };
  state.SetAnimation("swing", false);
  // The step would cover all of swing. The 1.75 s left after Hit are dropped and not given to
  // rest, whose track time stays at 0.
  state.Update(2.0f);
  // Mid, End and swing's completion never come; rest starts at its beginning.
  EXPECT_EQ(recorder.Take(), "start swing, Begin, Hit, start rest");
  EXPECT_EQ(state.currentName(), "rest");
  EXPECT_EQ(state.current()->trackTime, 0.0);
  state.Update(2.0f);
  EXPECT_EQ(recorder.Take(), "complete rest");
}

TEST(AnimationEvents, CompleteListenerMayStartTheNextAnimation) {
  const auto data = anim_test::TinySkeleton();
  AnimationState state(data);
  Recorder recorder(state);
  state.onComplete += [&](const TrackEntry& entry) {
    if (entry.name() == "rest") state.SetAnimation("swing", true);
  };
  state.SetAnimation("rest", false);
  // Rest lasts 2 s, so 0.5 s of this step is left over and must not move swing. Were it carried
  // over, the next 0.3 s would reach 0.8 s and fire Mid as well.
  state.Update(2.5f);
  state.Update(0.3f);
  EXPECT_EQ(recorder.Take(), "start rest, complete rest, start swing, Begin, Hit");
}

TEST(AnimationEvents, UnknownAnimationIsRefusedAndTheCurrentGoesOn) {
  const auto data = anim_test::TinySkeleton();
  AnimationState state(data);
  Recorder recorder(state);
  EXPECT_EQ(state.currentName(), "");
  state.SetAnimation("swing", true);
  // The refusal returns false and notes no start; swing keeps its place and its listeners hear it
  // go on.
  EXPECT_FALSE(state.SetAnimation("fly", false));
  EXPECT_EQ(state.currentName(), "swing");
  state.Update(0.3f);
  EXPECT_EQ(recorder.Take(), "start swing, Begin, Hit");
  state.ClearTrack();
  EXPECT_EQ(state.current(), nullptr);
  // One more second would pass Mid and End if the cleared track were still playing.
  state.Update(1.0f);
  EXPECT_EQ(recorder.Take(), "");
}

TEST(AnimationEvents, NonLoopingHoldsItsLastPoseAndLoopingWraps) {
  const auto data = anim_test::TinySkeleton();
  engine::anim::Skeleton skeleton(data);
  const int arm = data->FindBone("arm");
  // Swing turns the arm evenly from 0 to 90 degrees in 1 s. Without a loop, 1.75 s stays at 90.
  // With one, 1.25 s is 0.25 s into the second pass (22.5) and 2.5 s is half-way through the third
  // (45).
  struct Case {
    bool loop;
    float played;
    float rotation;
  } cases[] = {{false, 0.5f, 45.0f}, {false, 1.75f, 90.0f}, {true, 1.25f, 22.5f}, {true, 2.5f, 45.0f}};
  for (const Case& c : cases) {
    AnimationState state(data);
    state.SetAnimation("swing", c.loop);
    state.Update(c.played);
    // The rows share a skeleton that is not reset between them, so Apply must replace the previous
    // rotation and not add to it.
    state.Apply(skeleton);
    EXPECT_NEAR(skeleton.bone(arm).rotation, c.rotation, 1e-4f) << "loop=" << c.loop << " t=" << c.played;
  }
}

}  // namespace
