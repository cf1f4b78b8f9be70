#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/render_device.h"
#include "engine/render/render_service.h"
#include "tests/battle/effects/effect_showcase.h"
#include "tests/support/headless_engine.h"
#include "tests/support/screenshot_pixels.h"

namespace {

using effects_test::Showcase;
using testsupport::Rgb;

class EffectsScreenshot : public testsupport::HeadlessEngineTest {
 protected:
  EffectsScreenshot() {
    testsupport::UseOffscreenDevice();
    fighter::effect_templates::RegisterEffectTemplates();
  }

  // The pixel showing a world point (camera at the origin, 130 units above and below).
  [[nodiscard]] Rgb At(engine::Vector3 world) const {
    constexpr float k = 720.0f / 260.0f;
    const int x = static_cast<int>(640.0f + world.x * k);
    const int y = static_cast<int>(360.0f - world.y * k);
    return testsupport::PixelAt(pixels, x, y);
  }

  engine::render::Pixels pixels;
};

TEST_F(EffectsScreenshot, SparkAuraKiBlastAndBeamReadOnScreen) {
  const Showcase scene = effects_test::BuildShowcase();
  RunFrames(3);  // the spark's rays are out
  pixels = testsupport::CaptureFrame(engine());
  ASSERT_EQ(pixels.width, 1280);
  const testsupport::TempFolder folder;
  const char* keep = std::getenv("FIGHTER_EFFECTS_SCREENSHOT");  // a path: keep the picture there
  EXPECT_TRUE(engine::render::SavePng(pixels, keep != nullptr ? keep : (folder.path() / "effects.png").string()));

  const Rgb background = At({-20.0f, 110.0f, 0.0f});
  EXPECT_LT(background.r + background.g + background.b, 120) << "the backdrop stays dark";

  // The spark bursts white-hot at its centre, orange rays around it.
  const Rgb spark = At(Showcase::kSpark);
  EXPECT_GT(spark.r, 220);
  EXPECT_GT(spark.g, 200);

  // The aura glows in the KI colour on both sides of the charging body, and above its head.
  for (const engine::Vector3 beside : {engine::Vector3{-40.0f, 45.0f, 0.0f}, engine::Vector3{40.0f, 45.0f, 0.0f},
                                       engine::Vector3{0.0f, 135.0f, 0.0f}}) {
    const Rgb aura = At(Showcase::kP1 + beside);
    // Soft edges are filtered premultiplied, a level or two darker than SDL filtering them straight.
    EXPECT_GT(aura.r, 110) << beside.x << ", " << beside.y;
    EXPECT_GT(aura.g, 100) << beside.x << ", " << beside.y;
    EXPECT_GT(aura.r, aura.b + 50) << "yellow, not white: " << beside.x << ", " << beside.y;
  }

  // The KI blast is a bright ball.
  const Rgb blast = At(Showcase::kKiBlast);
  EXPECT_GT(blast.r + blast.g + blast.b, 600);

  // The beam is a long bright band from the hands to its head, with dark sky above and below it.
  for (float along : {20.0f, 60.0f, 100.0f, 130.0f}) {
    const Rgb band = At(Showcase::kBeamStart + engine::Vector3{-along, 0.0f, 0.0f});
    EXPECT_GT(band.b, 200) << along;
    EXPECT_GT(band.g, 180) << along;
    const Rgb above = At(Showcase::kBeamStart + engine::Vector3{-along, 40.0f, 0.0f});
    EXPECT_LT(above.b, 120) << along;
  }
  // The head is taller than the band.
  const Rgb head = At(Showcase::kBeamStart + engine::Vector3{-(Showcase::kBeamLength - 30.0f), 26.0f, 0.0f});
  EXPECT_GT(head.b, 150);
  const Rgb bandEdge = At(Showcase::kBeamStart + engine::Vector3{-90.0f, 24.0f, 0.0f});
  EXPECT_LT(bandEdge.b, head.b);
}

}  // namespace
