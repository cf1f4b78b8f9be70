// Two fighters from the templates standing on a plain stage, each in its own
// skin mid-animation, drawn headless with the software renderer.
// FIGHTER_SCREENSHOT_DIR=<folder> keeps the picture (fighters_stage.png).

#include <gtest/gtest.h>

#include "battle/animation/skeleton_animator.h"
#include "battle/fighter/base_character.h"
#include "battle/templates/fighter_templates.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/render_service.h"
#include "tests/support/fighter_stand_ins.h"
#include "tests/support/headless_engine.h"
#include "tests/support/screenshot_pixels.h"

namespace fighter {
namespace {

using testsupport::CountNear;
using testsupport::KeepScreenshot;
using testsupport::Rgb;

class FighterStageScreenshot : public testsupport::HeadlessEngineTest {
 protected:
  FighterStageScreenshot() {
    testsupport::UseOffscreenDevice();
    auto camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().localPosition = {0.0f, 100.0f, -30.0f};
    auto view = camera->AddComponent<engine::Camera>();
    view->orthographicSize = 130.0f;  // 720 / 260 pixels per world unit
    view->backgroundColor = {0.62f, 0.78f, 0.92f, 1.0f};
    const engine::Color grass{0.45f, 0.58f, 0.33f, 1.0f};
    (void)testsupport::BuildPlainStage(-300.0f, 300.0f, 300.0f, 0.0f, &grass);
  }

  // A fighter from the template, feet on the ground at x, playing `animation` `time` seconds in.
  BaseCharacter& Place(const FighterTemplateSettings& side, const char* skin, float x, bool facingRight,
                       const char* animation, float time) {
    auto root = BuildFighter(side, testsupport::StandInParts());
    root->transform().SetPosition({x, kBodySize.y * 0.5f, 0.0f});
    root->transform().Find("BODY")->localScale = {facingRight ? 1.0f : -1.0f, 1.0f, 1.0f};
    auto& character = *root->GetComponent<BaseCharacter>();
    character.animator = root->GetComponent<SkeletonAnimator>();
    character.animator->ChangeSkin(skin);
    character.PlayAnimation(animation);
    auto figure = root->GetComponentInChildren<engine::anim::SkeletonAnimation>();
    figure->state().Update(time - 1.0f / 30.0f);  // the frame adds the last 1/30 s
    return character;
  }
};

// Kaze (teal jacket) jabs at Grimshaw (leather apron), who reels back; both stand on the stage's ground.
TEST_F(FighterStageScreenshot, TwoTemplateFightersOnAPlainStage) {
  (void)Place(PlayerTemplateSettings(), "kaze", -45.0f, true, "Atk_Combo_0", 0.14f);
  (void)Place(AiTemplateSettings(), "grimshaw", 45.0f, false, "Hit_Normal_1", 0.1f);
  const auto pixels = testsupport::CaptureFrame(engine());
  ASSERT_EQ(pixels.width, 1280);
  KeepScreenshot(pixels, "fighters_stage.png");
  // World (x, y) is pixel (640 + x * k, 360 - (y - 100) * k) with k = 720 / 260.
  const Rgb kazeJacket{0x2f, 0x8a, 0x80};
  const Rgb grimshawApron{0x7a, 0x4e, 0x2c};
  const Rgb sky{158, 199, 235};
  const Rgb grass{115, 148, 84};
  EXPECT_GT(CountNear(pixels, 400, 250, 640, 640, kazeJacket), 1500) << "Kaze's jacket on the left";
  EXPECT_EQ(CountNear(pixels, 660, 250, 900, 640, kazeJacket), 0) << "and not on the right";
  EXPECT_GT(CountNear(pixels, 640, 250, 900, 640, grimshawApron), 1500) << "Grimshaw's apron on the right";
  EXPECT_EQ(CountNear(pixels, 380, 250, 620, 640, grimshawApron), 0) << "and not on the left";
  EXPECT_GT(CountNear(pixels, 0, 660, 1280, 720, grass), 1280 * 55) << "the ground below y = 0 (row 637)";
  EXPECT_GT(CountNear(pixels, 0, 0, 1280, 120, sky), 1280 * 115) << "nothing above the fighters' heads";
}

}  // namespace
}  // namespace fighter
