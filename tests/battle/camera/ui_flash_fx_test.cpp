/*
 * Drives UIFlashFX on a small canvas and checks where its shine child is, and how opaque, frame by
 * frame. Build scripts the random first wait and sets the timings, then the tests advance the
 * headless engine and read the shared rect and shine. With a sweep of 0.6 s and an interval of 1
 * s, the shine goes from x = -50 to x = 50, stays there faded out, then starts over.
 */
#include <gtest/gtest.h>

#include "battle/camera/ui_flash_fx.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

namespace ui = engine::ui;

class UIFlashFXTest : public testsupport::HeadlessEngineTest {
 protected:
  // An element with its shine child at (-50, 0); the first wait is scripted to `firstWait` seconds.
  engine::Ref<UIFlashFX> Build(float firstWait) {
    // Queued before the component is added, so that the first random wait it draws is this value.
    engine::Random::QueueFloats({firstWait});
    auto canvas = ui::CreateCanvas("Canvas", 0);
    element = ui::CreateRect("Element", &canvas->transform(), {0.5f, 0.5f}, {200.0f, 60.0f});
    auto child =
        ui::CreateRect(UIFlashFX::kShineName, &element->transform(), {0.5f, 0.5f}, {20.0f, 60.0f}, {-50.0f, 0.0f});
    shine = ui::AddImage(*child, {1.0f, 1.0f, 1.0f, 0.0f});
    rect = child->GetComponent<engine::RectTransform>();
    auto fx = element->AddComponent<UIFlashFX>();
    fx->Duration = 0.6f;
    fx->Interval = 1.0f;
    return fx;
  }
  engine::Ref<engine::GameObject> element;
  engine::Ref<engine::Image> shine;
  engine::Ref<engine::RectTransform> rect;
};

TEST_F(UIFlashFXTest, SweepsAcrossWhileFadingInAndOutThenWaitsTheInterval) {
  auto fx = Build(0.0f);
  EXPECT_EQ(fx->mFlashFX, shine);
  EXPECT_EQ(fx->mFXInitPos, (engine::Vector2{-50.0f, 0.0f}));
  RunFrames(1);  // the 0 s first wait ends: the first sweep starts
  const auto first = engine().time().frameCount;
  RunFrames(4);
  EXPECT_GT(shine->color.a, 0.0f);
  EXPECT_GT(rect->anchoredPosition.x, -50.0f);
  EXPECT_LT(rect->anchoredPosition.x, 50.0f);
  RunFor(0.6);
  EXPECT_NEAR(rect->anchoredPosition.x, 50.0f, 1e-3);
  EXPECT_NEAR(shine->color.a, 0.0f, 1e-3);
  // The next sweep starts from the rest position once the interval has passed.
  ASSERT_TRUE(RunUntil([this] { return rect->anchoredPosition.x < 50.0f; }, 60));
  // The interval runs from sweep start to sweep start: 1 s is 30 frames, whereas waiting a full
  // interval after the 0.6 s sweep would give 48.
  EXPECT_NEAR(static_cast<double>(engine().time().frameCount - first), 30.0, 1.0);
  EXPECT_LT(rect->anchoredPosition.x, 0.0f);
}

TEST_F(UIFlashFXTest, DisablingTheElementEndsTheSweeps) {
  Build(0.5f);
  RunFor(0.3);
  EXPECT_EQ(rect->anchoredPosition.x, -50.0f) << "still in the first random wait";
  element->SetActive(false);
  // Just 0.2 s of the first wait is left here, so a sweep that survived the disabling would have
  // moved the shine long before 3 s pass.
  RunFor(3.0);
  EXPECT_EQ(rect->anchoredPosition.x, -50.0f);
  EXPECT_EQ(shine->color.a, 0.0f);
}

}  // namespace
}  // namespace fighter
