/*
 * Runs tweens frame by frame on a headless engine and checks values, completion counts and the
 * number of live tweens. A tween is tied to a target object, reads its start through a getter and
 * writes through a setter; it advances only inside RunFrames, so the tests fix exactly how many
 * steps it has taken. A frame lasts 1/30 s, which makes 0.1 s three frames and 0.5 s fifteen.
 * Linear easing is set where a value midway is compared with a fraction worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::Ease;
using engine::Tweens;

// Gives each test a fresh target object, to which its tweens are tied and by which they can be
// counted, killed or ended.
class TweenTest : public testsupport::HeadlessEngineTest {
 protected:
  engine::Ref<engine::GameObject> object = engine::GameObject::Create("Target");
};

TEST(TweenEase, EveryCurveStartsAtZeroEndsAtOneAndKnownMidpoints) {
  const Ease all[] = {Ease::Linear,   Ease::InOutQuad, Ease::OutSine, Ease::OutQuad, Ease::OutCubic,
                      Ease::OutQuart, Ease::OutQuint,  Ease::OutExpo, Ease::OutCirc};
  for (Ease e : all) {
    // The ends must be exact, or a finished tween would stop short of its target. The bare
    // exponential 1 - 2^(-10t), for one, gives only 0.999 at t = 1.
    EXPECT_FLOAT_EQ(engine::Evaluate(e, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(engine::Evaluate(e, 1.0f), 1.0f);
    EXPECT_GE(engine::Evaluate(e, 0.5f), 0.0f);
  }
  struct Mid {
    Ease ease;
    float value;
  };
  // The Out curves follow from the half that is left: OutQuad is 1 - 0.5^2 = 0.75 and OutQuint 1 -
  // 0.5^5 = 0.96875. OutExpo gives the same as OutQuint here, since 2^(-10 * 0.5) is also 1/32.
  const Mid mids[] = {{Ease::Linear, 0.5f},         {Ease::InOutQuad, 0.5f},   {Ease::OutQuad, 0.75f},
                      {Ease::OutCubic, 0.875f},     {Ease::OutQuart, 0.9375f}, {Ease::OutQuint, 0.96875f},
                      {Ease::OutSine, 0.70710678f}, {Ease::OutExpo, 0.96875f}, {Ease::OutCirc, 0.8660254f}};
  for (const auto& m : mids) EXPECT_NEAR(engine::Evaluate(m.ease, 0.5f), m.value, 1e-5f);
}

TEST_F(TweenTest, FloatTweenReachesItsEndAndCompletesOnce) {
  float value = 2.0f;
  int completed = 0;
  // The lambdas hold the locals by reference, so value and completed must stay alive while frames
  // run.
  Tweens::To(
      object, [&] { return value; }, [&](float v) { value = v; }, 5.0f, 0.3f)
      .SetEase(Ease::Linear)
      .OnComplete([&] { ++completed; });
  RunFrames(1);
  EXPECT_NEAR(value, 2.0f + 3.0f / 9.0f, 1e-4f);  // the first step runs in the frame the tween was made
  // Eight of the nine steps are now done and the value is about 4.67, so the tween must not have
  // completed yet.
  RunFrames(7);
  EXPECT_LT(value, 5.0f);
  EXPECT_EQ(completed, 0);
  RunFrames(1);
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_EQ(completed, 1);
  // Frames past the end show that completion is not reported again and that the ended tween is no
  // longer counted.
  RunFrames(5);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, YoyoLoopsGoBackAndForthAndEndWhereTheLastLoopEnds) {
  float value = 0.0f;
  int completed = 0;
  Tweens::To(
      object, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1f)
      .SetEase(Ease::Linear)
      .SetLoops(2, engine::LoopType::Yoyo)
      .OnComplete([&] { ++completed; });
  // Each loop takes three frames: up to 1 after the third, back to 2/3 after the fourth and 0
  // after the sixth. Completion comes once, after both loops.
  RunFrames(3);
  EXPECT_NEAR(value, 1.0f, 1e-4f);
  RunFrames(1);
  EXPECT_NEAR(value, 2.0f / 3.0f, 1e-3f);
  RunFrames(2);
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_EQ(completed, 1);

  // Forever: never completes.
  Tweens::To(
      object, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1f)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .OnComplete([&] { ++completed; });
  // About 33 loops pass, and the count stays at the 1 left by the first tween.
  RunFrames(100);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tweens::CountOn(object.get()), 1);
}

TEST_F(TweenTest, KillWithOrWithoutCompleting) {
  float value = 0.0f;
  int completed = 0;
  auto make = [&] {
    return Tweens::To(
               object, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 1.0f)
        .OnComplete([&] { ++completed; });
  };
  auto first = make();
  RunFrames(3);
  const float midway = value;
  // Killed without completing, the tween leaves the value where the third of its thirty steps put
  // it.
  first.Kill();
  RunFrames(3);
  EXPECT_FLOAT_EQ(value, midway);
  EXPECT_EQ(completed, 0);
  EXPECT_FALSE(first.IsActive());

  make();
  // The handle was dropped, so the tween is found by its target. Only this one counts, as the
  // first is already dead, and its end value is written at once, without a frame.
  EXPECT_EQ(Tweens::Kill(object.get(), /*complete=*/true), 1);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ScaledTimeStopsAtTimeScaleZeroUnscaledGoesOn) {
  float scaled = 0.0f, unscaled = 0.0f;
  Tweens::To(
      object, [&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.2f);
  Tweens::To(
      object, [&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 0.2f)
      .SetUpdate(true);
  // Set before any frame has run, so the scaled tween cannot move at all, while ten frames are
  // more than the six the unscaled one needs.
  engine::Time::SetTimeScale(0.0f);
  RunFrames(10);
  EXPECT_FLOAT_EQ(scaled, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 1.0f);
  // The scaled tween was held, not dropped, and finishes once time runs again.
  engine::Time::SetTimeScale(1.0f);
  RunFrames(10);
  EXPECT_FLOAT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, DestroyedTargetEndsQuietly) {
  auto image = object->AddComponent<engine::Image>();
  int completed = 0;
  engine::UiTweens::Fade(*image, 0.0f, 0.5f).OnComplete([&] { ++completed; });
  RunFrames(2);
  engine::GameObject::Destroy(object);
  // The fade had 13 of its 15 frames left, so 30 more would have completed it had the target
  // lived.
  RunFrames(30);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TransformAndUiValuesReachTheirTargets) {
  auto& t = object->transform();
  t.localRotationZ = 30.0f;
  engine::TransformTweens::RotateZ(t, 750.0f, 0.5f).SetEase(Ease::Linear);
  engine::TransformTweens::Scale(t, 2.0f, 0.5f);
  engine::TransformTweens::MoveLocal(t, {10, 20, 0}, 0.5f);
  auto rect = object->AddComponent<engine::RectTransform>();
  engine::UiTweens::AnchorPos(*rect, {-50, 40}, 0.5f);
  auto group = object->AddComponent<engine::CanvasGroup>();
  engine::UiTweens::Fade(*group, 0.25f, 0.5f);
  // Eight of fifteen frames put the rotation at 30 + 720 * 8 / 15 = 414 degrees. Only the rotation
  // is linear, so the other values are checked just at the end.
  RunFrames(8);
  // Two whole turns and more: straight through, not the shortest way (which would be +0).
  EXPECT_NEAR(t.localRotationZ, 30.0f + 720.0f * 8.0f / 15.0f, 1e-2f);
  RunFrames(10);
  EXPECT_FLOAT_EQ(t.localRotationZ, 750.0f);
  EXPECT_EQ(t.localScale, (engine::Vector3{2, 2, 2}));
  EXPECT_EQ(t.localPosition, (engine::Vector3{10, 20, 0}));
  EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{-50, 40}));
  EXPECT_FLOAT_EQ(group->alpha, 0.25f);
}

TEST_F(TweenTest, StartValueIsReadOnTheFirstStepAndDelayWaits) {
  float value = 0.0f;
  Tweens::To(
      object, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.1f)
      .SetDelay(0.1f)
      .SetEase(Ease::Linear);
  // With this start the first step after the three frames of delay gives 0.5 + 0.5 / 3, about
  // 0.667. A start read when the tween was made would give 0.333.
  value = 0.5f;  // set after the tween was made, before it starts
  RunFrames(3);
  EXPECT_FLOAT_EQ(value, 0.5f);
  RunFrames(1);
  EXPECT_NEAR(value, 0.5f + 0.5f / 3.0f, 1e-3f);
  RunFrames(3);
  EXPECT_FLOAT_EQ(value, 1.0f);
}

}  // namespace
