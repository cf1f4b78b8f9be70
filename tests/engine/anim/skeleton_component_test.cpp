/*
 * Runs skeletons as components inside the engine, where the animation system steps them once per
 * frame. The first fixture records each event with its frame number and checks pausing, enabling,
 * destruction and reloading, including from listeners called during the step. The second renders
 * frames in software and reads single pixels, for a figure in the world and one on a canvas. A
 * figure has to be given its skeleton data before an animation is set by name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation_system.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_builder.h"
#include "tests/engine/anim/tiny_skeleton.h"
#include "tests/engine/render/render_test_scene.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::GameObject;
using engine::anim::EventKey;
using engine::anim::SkeletonAnimation;
using engine::anim::TrackEntry;
using render_test::Near;
using render_test::PixelAt;
using render_test::Rgb;

class SkeletonComponent : public testsupport::HeadlessEngineTest {
 protected:
  // Builds a figure on the tiny skeleton whose events are kept as text such as "swing:Hit@9", the
  // number being the frame in which the listener was called.
  engine::Ref<SkeletonAnimation> Figure(const char* name = "Figure") {
    auto object = GameObject::Create(name);
    auto figure = object->AddComponent<SkeletonAnimation>();
    figure->instance().Use(anim_test::TinySkeleton());
    figure->state().onEvent += [this](const TrackEntry& entry, const EventKey& e) {
      events_.push_back(entry.name() + ":" + e.name + "@" + std::to_string(engine::Time::frameCount()));
    };
    return figure;
  }
  std::vector<std::string> events_;
};

// Frames last 1/30 s: swing's Hit at 0.25 s is passed in frame 8 (0.2667 s) after it was set.
TEST_F(SkeletonComponent, EventsFireInTheFrameThatPassesThem) {
  auto figure = Figure();
  RunFrames(1);  // frame 1: nothing plays
  figure->state().SetAnimation("swing", false);
  // The first step falls in frame 2. Seven steps reach 0.233 s, short of Hit; the eighth passes it
  // in frame 9.
  RunFrames(8);
  EXPECT_EQ(events_, (std::vector<std::string>{"swing:Begin@2", "swing:Hit@9"}));
}

TEST_F(SkeletonComponent, PausedGameFreezesPoseAndEvents) {
  auto figure = Figure();
  figure->state().SetAnimation("swing", true);
  // Three steps bring the arm to 0.1 s, a pose that differs from both setup and end, so a reset
  // during the pause would show too.
  RunFrames(3);
  const int arm = figure->skeleton().data().FindBone("arm");
  const float before = figure->skeleton().bone(arm).rotation;
  engine::Time::SetTimeScale(0.0f);
  RunFrames(30);
  EXPECT_EQ(figure->skeleton().bone(arm).rotation, before);
  EXPECT_EQ(events_, (std::vector<std::string>{"swing:Begin@1"}));
  engine::Time::SetTimeScale(1.0f);
  // Paused frames still count but add no time. Hit needs eight steps: three came before the pause,
  // so the fifth after it fires Hit, in frame 3 + 30 + 5 = 38.
  RunFrames(6);
  EXPECT_EQ(events_.back(), "swing:Hit@38");
}

TEST_F(SkeletonComponent, OnlyEnabledSkeletonsAreStepped) {
  auto still = Figure("Still");
  auto moving = Figure("Moving");
  auto& system = engine().Service<engine::anim::AnimationSystem>().skeletons();
  EXPECT_EQ(system.size(), 2u);
  still->state().SetAnimation("swing", true);
  moving->state().SetAnimation("swing", true);
  still->SetEnabled(false);
  // Disabling takes the figure out of the stepped list at once, without waiting for a frame.
  EXPECT_EQ(system.size(), 1u);
  RunFrames(10);
  EXPECT_EQ(still->state().current()->trackTime, 0.0);
  EXPECT_NEAR(moving->state().current()->trackTime, 10.0 / 30.0, 1e-5);
  GameObject::Destroy(&moving->gameObject());
  // Destroy is carried out with the frame, so the list is checked after one.
  RunFrames(1);
  EXPECT_EQ(system.size(), 0u);
}

TEST_F(SkeletonComponent, ListenerThatDestroysItsFigureEndsTheFrameSafely) {
  auto first = Figure("First");
  auto second = Figure("Second");
  // Immediate destruction changes the list of skeletons while the system is going through it, and
  // the second figure may still be waiting for its step.
  first->state().onEvent +=
      [&](const TrackEntry&, const EventKey&) { GameObject::DestroyImmediate(&second->gameObject()); };
  first->state().SetAnimation("swing", false);
  second->state().SetAnimation("swing", false);
  // Two frames pass Begin alone, so the listener runs once; a second call would reach for a figure
  // that no longer exists.
  RunFrames(2);
  EXPECT_FALSE(second);
  EXPECT_EQ(engine().Service<engine::anim::AnimationSystem>().skeletons().size(), 1u);
}

TEST_F(SkeletonComponent, ListenerThatDestroysItsOwnFigureStopsItsEvents) {
  auto figure = Figure();
  int heard = 0;
  figure->state().onEvent += [&](const TrackEntry&, const EventKey&) {
    // Counting comes before the destruction, because this listener is held by the state of the
    // figure it destroys.
    ++heard;
    GameObject::DestroyImmediate(&figure->gameObject());
  };
  figure->state().SetAnimation("swing", false);
  RunFrames(40);  // one step would pass Begin; the rest never come
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(engine().Service<engine::anim::AnimationSystem>().skeletons().size(), 0u);
}

TEST_F(SkeletonComponent, ReloadFromItsOwnListenerIsRefused) {
  auto figure = Figure();
  // Starting from true makes the check below prove two things: the listener ran, and the reload
  // inside it was turned down.
  bool reloaded = true;
  figure->state().onEvent +=
      [&](const TrackEntry&, const EventKey&) { reloaded = figure->instance().Use(anim_test::TinySkeleton()); };
  figure->state().SetAnimation("swing", false);
  RunFrames(2);
  EXPECT_FALSE(reloaded);
  EXPECT_TRUE(LogContains("refused"));
  EXPECT_EQ(figure->state().currentName(), "swing");
}

TEST_F(SkeletonComponent, BoundsFollowTransformAndScale) {
  auto figure = Figure();
  figure->scale = 0.5f;
  figure->transform().localPosition = {1.0f, 2.0f, 0.0f};
  RunFrames(1);
  // Setup pose: body box -2..2, the hand's circle reaches 16 along x; y stays within the box.
  const auto box = figure->bounds();
  // Half scale turns the box's 2 units into 1 and the hand's reach of 16 into 8; the position is
  // then added. That gives x from 0 to 9 and y from 1 to 3.
  EXPECT_NEAR(box.min().x, 1.0f - 1.0f, 1e-4f);
  EXPECT_NEAR(box.max().x, 1.0f + 8.0f, 1e-4f);
  EXPECT_NEAR(box.min().y, 2.0f - 1.0f, 1e-4f);
  EXPECT_NEAR(box.max().y, 2.0f + 1.0f, 1e-4f);
}

class SkeletonDrawing : public render_test::SoftwareRenderTest {
 protected:
  // The figures need a camera to appear in the frame, so each test starts with one.
  SkeletonDrawing() { (void)AddMainCamera(); }
};

// Scale 0.25: the 4-unit body box is one world unit (72 px) on the centre, grey from the
// default skin; the white arm runs from 2.5 to 3.75 units right; the hand is half-clear red.
TEST_F(SkeletonDrawing, WorldFigureDrawsItsSlotsInSkinColours) {
  auto figure = GameObject::Create("Figure")->AddComponent<SkeletonAnimation>();
  figure->instance().Use(anim_test::TinySkeleton());
  figure->scale = 0.25f;
  // A world unit is 72 px and the view's centre is pixel (640, 360). Column 216 px to the right is
  // 3 units, inside the arm's 2.5 to 3.75; mirroring moves it the same distance to the left.
  struct Case {
    const char* skin;
    float scaleX;
    Rgb centre;
    int armX;  // pixel column inside the arm
  } cases[] = {
      {"default", 1.0f, {128, 128, 128}, 640 + 216},
      {"red", 1.0f, {255, 0, 0}, 640 + 216},
      {"default", -1.0f, {128, 128, 128}, 640 - 216},  // mirrored by the transform
  };
  for (const Case& c : cases) {
    // One figure serves all rows, so each sets both skin and scale; the last row has to undo the
    // red skin.
    figure->skeleton().SetSkin(c.skin);
    figure->transform().localScale = {c.scaleX, 1.0f, 1.0f};
    const auto pixels = Frame();
    EXPECT_TRUE(Near(PixelAt(pixels, 640, 360), c.centre)) << c.skin << ": " << PixelAt(pixels, 640, 360);
    EXPECT_TRUE(Near(PixelAt(pixels, c.armX, 360), {255, 255, 255})) << c.skin << ": " << PixelAt(pixels, c.armX, 360);
    // The box reaches 36 px above the centre, so 60 px up must be plain background.
    EXPECT_EQ(PixelAt(pixels, 640, 360 - 60), (Rgb{0, 0, 0})) << c.skin << ": above the box is empty";
  }
}

TEST_F(SkeletonDrawing, AnimationMovesWhatIsDrawn) {
  auto figure = GameObject::Create("Figure")->AddComponent<SkeletonAnimation>();
  figure->instance().Use(anim_test::TinySkeleton());
  figure->scale = 0.25f;
  figure->state().SetAnimation("swing", false);
  engine().Step();
  engine().Step();
  // Held at the end: the arm turned a quarter and points straight up from 2.5 units right.
  for (int i = 0; i < 40; ++i) engine().Step();
  const auto pixels = Frame();
  // This spot, 3 units to the right, was inside the arm before it turned. The 42 steps make 1.4 s,
  // past the end of swing.
  EXPECT_EQ(PixelAt(pixels, 640 + 216, 360), (Rgb{0, 0, 0}));
  // The raised arm stands 180 px (2.5 units) to the right and is 90 px long, so 45 px up is its
  // middle.
  EXPECT_TRUE(Near(PixelAt(pixels, 640 + 180, 360 - 45), {255, 255, 255})) << PixelAt(pixels, 640 + 180, 360 - 45);
}

TEST_F(SkeletonDrawing, CanvasFigureStandsInItsRectangle) {
  auto canvas = engine::ui::CreateCanvas("Canvas", 0);
  // The rectangle reaches 100 px to each side of the centre. The arm is checked at 120 px, so the
  // figure is placed by its rectangle but not cut off by it.
  auto object = engine::ui::CreateRect("Preview", &canvas->transform(), {0.5f, 0.5f}, {200, 200});
  auto preview = object->AddComponent<engine::anim::SkeletonGraphic>();
  preview->instance().Use(anim_test::TinySkeleton());
  preview->origin = {0.5f, 0.5f};
  preview->scale = 10.0f;  // the 4-unit box is 40 px on the canvas centre
  // Half alpha over black halves what is drawn: the grey box of 128 becomes 64 and the white arm
  // 128.
  preview->color = {1, 1, 1, 0.5f};
  auto pixels = Frame();
  EXPECT_TRUE(Near(PixelAt(pixels, 640, 360), {64, 64, 64})) << PixelAt(pixels, 640, 360);
  EXPECT_EQ(PixelAt(pixels, 640, 360 - 30), (Rgb{0, 0, 0}));
  // The arm from 10 to 15 units: 100 to 150 px right.
  EXPECT_TRUE(Near(PixelAt(pixels, 640 + 120, 360), {128, 128, 128})) << PixelAt(pixels, 640 + 120, 360);
  // With the object inactive the centre must turn black, which shows that the earlier pixels came
  // from this figure.
  object->SetActive(false);
  pixels = Frame();
  EXPECT_EQ(PixelAt(pixels, 640, 360), (Rgb{0, 0, 0}));
}

}  // namespace
