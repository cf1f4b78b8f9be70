/*
 * Checks that ScreenFit scales a sprite uniformly in x and y to match the camera's view and moves
 * it to the origin. Each case builds a camera and a sprite, runs one frame, and compares the scale
 * with one worked out from the camera's aspect.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/boot/screen_fit.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

using testsupport::HeadlessEngineTest;
using BackgroundFit = HeadlessEngineTest;

TEST_F(BackgroundFit, CoversTheWidthOnWideOrSquareScreensAndTheHeightOnTallOnes) {
  struct Case {
    float cameraWidthShare;  // of the 1280x720 screen: sets the camera's aspect
    float spriteW, spriteH;
    bool byWidth;
  };
  // A share of 0.5625 makes the view 720x720, and 0.3 makes it 384x720, an aspect of about 0.53.
  const Case cases[] = {
      {1.0f, 2.0f, 1.0f, true},     // 16:9
      {0.5625f, 1.0f, 3.0f, true},  // square: still by width
      {0.3f, 4.0f, 1.0f, false},    // tall: by height, whatever the sprite's shape
      {0.3f, 1.0f, 4.0f, false},
  };
  for (const Case& c : cases) {
    auto cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    camera->rect = {0.0f, 0.0f, c.cameraWidthShare, 1.0f};
    auto background = engine::GameObject::Create("bg");
    // Starts off centre so that the check on the position proves it was moved.
    background->transform().localPosition = {3.0f, 2.0f, 0.0f};
    auto sprite = background->AddComponent<engine::SpriteRenderer>();
    sprite->size = {c.spriteW, c.spriteH};
    background->AddComponent<ScreenFit>();
    RunFrames(1);

    // orthographicSize is half the view height, so 5 gives 10 units.
    const float h = 10.0f;
    const float w = h * camera->aspect();
    // In the first case w is about 17.78 and the factor 17.78 / 2 = 8.89; in the third the factor
    // is 10 / 1 = 10.
    const float factor = c.byWidth ? w / c.spriteW : h / c.spriteH;
    EXPECT_NEAR(background->transform().localScale.x, factor, 1e-3) << c.cameraWidthShare;
    EXPECT_NEAR(background->transform().localScale.y, factor, 1e-3);
    EXPECT_EQ(background->transform().localScale.z, 0.0f);
    EXPECT_EQ(background->transform().position(), (engine::Vector3{0, 0, 0}));
    // Removed at once, so the next case finds only its own object tagged MainCamera.
    engine::GameObject::DestroyImmediate(cameraObject);
    engine::GameObject::DestroyImmediate(background);
  }
}

}  // namespace
}  // namespace fighter
