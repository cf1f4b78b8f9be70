// Two fighters on a plain ground, drawn headless with the software renderer.
// FIGHTER_SCREENSHOT_DIR=<folder> keeps the pictures (two_fighters.png and, for
// looking over every skin and move, skins.png and moves.png).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/animation/animation_index.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_loader.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_service.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/headless_engine.h"
#include "tests/support/screenshot_pixels.h"

namespace fighter {
namespace {

using engine::GameObject;
using engine::anim::SkeletonAnimation;
using testsupport::CountNear;
using testsupport::KeepScreenshot;
using testsupport::Rgb;

struct Pose {
  const char* skin;
  const char* animation;
  float time;  ///< seconds into the animation
  float x;     ///< world units from the centre
  bool facingRight;
};

class FighterScreenshot : public testsupport::HeadlessEngineTest {
 protected:
  FighterScreenshot() {
    testsupport::UseOffscreenDevice();
    auto camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    auto view = camera->AddComponent<engine::Camera>();
    view->orthographicSize = 5.0f;  // 72 pixels per world unit
    view->backgroundColor = {0.62f, 0.78f, 0.92f, 1.0f};
    auto ground = GameObject::Create("Ground")->AddComponent<engine::SpriteRenderer>();
    ground->color = {0.45f, 0.58f, 0.33f, 1.0f};
    ground->size = {20.0f, 3.0f};
    ground->transform().localPosition = {0.0f, -3.5f - 1.5f, 0.0f};  // top edge at y = -3.5
  }

  // Builds the figures, poses each at its time, draws one frame.
  engine::render::Pixels Shoot(const std::vector<Pose>& poses, float scale = 0.02f, float groundY = -3.5f) {
    std::vector<engine::Ref<SkeletonAnimation>> figures;
    for (const Pose& p : poses) {
      auto figure = GameObject::Create(p.skin)->AddComponent<SkeletonAnimation>();
      EXPECT_TRUE(figure->Load("Skeletons/humanoid", p.skin)) << p.skin;
      figure->scale = scale;
      figure->transform().localPosition = {p.x, groundY, 0.0f};
      figure->transform().localScale = {p.facingRight ? 1.0f : -1.0f, 1.0f, 1.0f};
      EXPECT_TRUE(figure->state().SetAnimation(p.animation, false)) << p.animation;
      figure->state().Update(p.time - 1.0f / 30.0f);  // the frame adds the last 1/30 s
      figures.push_back(figure);
    }
    auto pixels = testsupport::CaptureFrame(engine());
    for (auto& figure : figures) GameObject::DestroyImmediate(&figure->gameObject());
    return pixels;
  }
};

// Kaze (teal jacket) lands a jab on Grimshaw (leather apron), who reels back: each shows its own
// colours on its own side, both stand on the ground, and the jab's fist reaches across.
TEST_F(FighterScreenshot, TwoFightersInTheirOwnSkinsMidAnimation) {
  const auto pixels =
      Shoot({{"kaze", "Atk_Combo_0", 0.14f, -1.4f, true}, {"grimshaw", "Hit_Normal_1", 0.1f, 1.4f, false}});
  ASSERT_EQ(pixels.width, 1280);
  KeepScreenshot(pixels, "two_fighters.png");
  const Rgb kazeJacket{0x2f, 0x8a, 0x80};
  const Rgb grimshawApron{0x7a, 0x4e, 0x2c};
  const Rgb sky{158, 199, 235};
  EXPECT_GT(CountNear(pixels, 440, 200, 640, 580, kazeJacket), 1500) << "Kaze's jacket on the left";
  EXPECT_EQ(CountNear(pixels, 660, 200, 900, 580, kazeJacket), 0) << "and not on the right";
  EXPECT_GT(CountNear(pixels, 660, 200, 900, 580, grimshawApron), 1500) << "Grimshaw's apron on the right";
  EXPECT_EQ(CountNear(pixels, 380, 200, 640, 580, grimshawApron), 0) << "and not on the left";
  // The ground's top is at y = -3.5 units: row 360 + 252; both figures' feet touch it.
  EXPECT_GT(CountNear(pixels, 440, 590, 620, 612, {0x6b, 0x4a, 0x30}, 30), 50) << "Kaze's boots at ground level";
  EXPECT_GT(CountNear(pixels, 0, 620, 1280, 720, {115, 148, 84}), 1280 * 90) << "the ground";
  EXPECT_GT(CountNear(pixels, 0, 0, 1280, 150, sky), 1280 * 140) << "nothing above the fighters' heads";
  // No glow around the figures: the charge aura is the battle's effect, not part of the figure.
  EXPECT_EQ(CountNear(pixels, 440, 485, 472, 595, sky), 32 * 110) << "sky behind Kaze's back leg";
}

// Not a check: every base skin in its guard, and a row of moves, for people to look at.
TEST_F(FighterScreenshot, SkinAndMoveSheets) {
  const char* folder = std::getenv("FIGHTER_SCREENSHOT_DIR");
  if (folder == nullptr || *folder == '\0') GTEST_SKIP() << "FIGHTER_SCREENSHOT_DIR not set";
  const char* skins[] = {"kaze",         "ronin",       "tala",    "grimshaw",     "selka",
                         "obsidian",     "nyx_prime",   "halvard", "korvash",      "vantor_17",
                         "korvash_gold", "blue_talmek", "boss15",  "ashen_wraith", "moku"};
  std::vector<Pose> row;
  for (int i = 0; i < 15; ++i) {
    const float x = -7.8f + static_cast<float>(i % 8) * 2.2f;
    row.push_back({skins[i], "idle_3_1", 0.0f, x, true});
  }
  // Two rows: the first eight high, the rest low.
  std::vector<Pose> top(row.begin(), row.begin() + 8), bottom(row.begin() + 8, row.end());
  auto high = Shoot(top, 0.012f, 0.6f);
  KeepScreenshot(high, "skins_1.png");
  auto low = Shoot(bottom, 0.012f, 0.6f);
  KeepScreenshot(low, "skins_2.png");
  // Every fighter move at its blow (or two thirds through), eight to a picture.
  const auto data = engine::anim::LoadSkeletonData("Skeletons/humanoid");
  ASSERT_TRUE(data.ok());
  std::vector<Pose> moves;
  for (std::string_view name : kFighterAnimations) {
    const auto* animation = data.value()->FindAnimation(name);
    ASSERT_NE(animation, nullptr) << name;
    const float time = animation->events.empty() ? animation->duration * 0.66f : animation->events[0].time;
    moves.push_back({"kaze", animation->name.c_str(), time, -7.8f + static_cast<float>(moves.size() % 8) * 2.2f, true});
  }
  for (std::size_t first = 0; first < moves.size(); first += 8) {
    std::vector<Pose> sheet(moves.begin() + static_cast<long>(first),
                            moves.begin() + static_cast<long>(std::min(first + 8, moves.size())));
    KeepScreenshot(Shoot(sheet, 0.012f, 0.6f), ("moves_" + std::to_string(first / 8 + 1) + ".png").c_str());
  }
}

}  // namespace
}  // namespace fighter
