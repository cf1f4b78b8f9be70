// The beam of a real fight as it is drawn: its middle band repeats its
// picture along the whole length between the caps, frame after frame, once
// the beam has grown (the template leaves the band at no repeats at all).

#include <gtest/gtest.h>

#include <cmath>

#include "battle/skills/vorpel.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/input/input_script.h"
#include "engine/input/input_service.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "tests/battle/manager/battle_manager_fixture.h"
#include "tests/support/screenshot_pixels.h"

namespace fighter {
namespace {

using testsupport::Rgb;

class BeamBand : public testing::BattleManagerTest {
 protected:
  /// The player's beam, once it has grown `length` world units long; null when it never did.
  Vorpel* FireBeam(float length) {
    testsupport::UseOffscreenDevice();
    StartBattle({.player = 0, .npc = 1, .map = 0});
    RunFor(3.6);                            // the opening
    player().SetKI(player().maxKI - 1.0f);  // full KI would transform instead
    // Hold I (charge), then L: the beam.
    auto script = engine::ParseInputScript("1 press CHARGE\n4 press KI\n6 release KI\n8 release CHARGE\n");
    EXPECT_FALSE(script.error.has_value());
    for (engine::ScriptEvent& e : script.events) e.frame += engine::Time::frameCount();
    engine::Engine::Current().Service<engine::InputService>().SetScript(std::move(script.events));
    Vorpel* beam = nullptr;
    const bool grown = RunUntil(
        [&] {
          beam = engine::Engine::Current().world().FindObjectOfType<Vorpel>().get();

          return beam != nullptr && beam->owner == &player() && beam->currentDistance >= length;
        },
        120);
    return grown ? beam : nullptr;
  }
};

TEST_F(BeamBand, TheBandRepeatsItsPictureBetweenTheCapsOnScreen) {
  Vorpel* beam = FireBeam(180.0f);
  ASSERT_NE(beam, nullptr) << "no beam grew";
  engine::SpriteRenderer* band = beam->renderer.get();
  ASSERT_NE(band, nullptr);
  const float repeats = (beam->currentDistance - beam->startSprWidth - beam->endSprWidth) / beam->midSprWidth;
  EXPECT_NEAR(band->textureScale.x, repeats, 1e-3f) << "the band's tiling does not follow its length";
  EXPECT_FLOAT_EQ(band->textureScale.x, beam->midPoint->localScale.x);

  // On screen: the band's white core runs along the beam's axis from cap to cap.
  const engine::render::Pixels shot = testsupport::CaptureFrame(engine());
  testsupport::KeepScreenshot(shot, "beam_band.png");
  const engine::Camera* camera = engine::Camera::main().get();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 from = beam->midPoint->position();
  const engine::Vector3 axis = beam->startPoint->right() * beam->moveDirection;
  const float bandLength = beam->currentDistance - beam->startSprWidth - beam->endSprWidth;
  int samples = 0;
  int core = 0;
  for (float t = 0.1f; t < 0.9f; t += 0.05f) {
    const engine::Vector3 p = camera->WorldToScreenPoint(from + axis * (bandLength * t));
    const int x = static_cast<int>(std::lround(p.x));
    const int y = shot.height - 1 - static_cast<int>(std::lround(p.y));
    if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
    ++samples;
    const Rgb c = testsupport::PixelAt(shot, x, y);
    core += c.r > 200 && c.g > 200 && c.b > 200;
  }
  ASSERT_GE(samples, 10) << "the band lies off screen";
  EXPECT_GE(core, samples * 9 / 10) << "the band is not drawn between the caps";
}

}  // namespace
}  // namespace fighter
