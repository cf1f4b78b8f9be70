// The growing beam: it lengthens at its speed from its start cap, and its
// middle part's renderer repeats the band's picture over the stretch (the
// template leaves the band's tiling as it was built).

#include <gtest/gtest.h>

#include "battle/skills/finger_beam.h"
#include "engine/render/sprite_renderer.h"
#include "tests/battle/skills/skill_scene.h"

namespace {

class FingerBeamTest : public testsupport::SkillScene {
 protected:
  static constexpr const char* kFinger = "Effects/FingerBeam";

  // Adds its template to the pool that the SkillScene constructor has already created.
  FingerBeamTest() {
    pool->AddTemplate(kFinger, [](engine::Transform* parent) {
      auto o = engine::GameObject::Create("FingerBeam", parent);
      o->SetLayer(kSkillLayer);
      o->AddComponent<engine::BoxCollider2D>()->size = {30.0f, 10.0f};
      for (const char* part : {"START", "MID", "END"}) {
        // The tiling starts at x = 0, so a repeat count found later must have been written by the
        // beam; y starts at 1 and has to stay there.
        engine::GameObject::Create(part, &o->transform())->AddComponent<engine::SpriteRenderer>()->textureScale = {0,
                                                                                                                   1};
      }
      auto beam = o->AddComponent<fighter::FingerBeam>();
      // The three widths add up to 8 + 16 + 6 = 30, the length the beam is expected to have at
      // launch.
      beam->startSprWidth = 8.0f;
      beam->midSprWidth = 16.0f;
      beam->endSprWidth = 6.0f;
      beam->moveSpeed = 90.0f;
      return o;
    });
  }
};

TEST_F(FingerBeamTest, GrowsAndTilesItsBandOverTheStretch) {
  auto beam = Launch<fighter::FingerBeam>(kFinger, duel->p(), {0.0f, 0.0f}, 0.0f);
  ASSERT_TRUE(beam);
  EXPECT_FLOAT_EQ(beam->currentDistance, 30.0f) << "starts as long as its three parts";
  const engine::SpriteRenderer* band = beam->midPoint->gameObject().GetComponent<engine::SpriteRenderer>().get();
  // The runs add up, so the checks fall after 1, 11 and 41 frames.
  for (int frames : {1, 10, 30}) {
    RunFrames(frames);
    // Only the stretch between the caps is tiled. After one frame the beam is 30 + 90 / 30 = 33
    // long, which gives (33 - 14) / 16 = 1.1875 repeats.
    const float repeats = (beam->currentDistance - 8.0f - 6.0f) / 16.0f;
    EXPECT_FLOAT_EQ(beam->midPoint->localScale.x, repeats);
    EXPECT_FLOAT_EQ(band->textureScale.x, repeats) << "the band's tiling does not follow the stretch";
    EXPECT_FLOAT_EQ(band->textureScale.y, 1.0f);
    EXPECT_NEAR(beam->endPoint->position().x, beam->currentDistance, 1e-3f);
  }
  // 41 frames at 30 a second add 123 units to the first 30, so about 153.
  EXPECT_NEAR(beam->currentDistance, 30.0f + 90.0f * 41.0f / 30.0f, 1e-2f);
}

}  // namespace
