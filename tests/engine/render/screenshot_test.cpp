/*
 * Draws a small scene with a world sprite and a user interface, has the render service save chosen
 * frames as PNG files, and checks those files. Run does the common work: it sets up the surface
 * and scene, feeds in an input script, requests one frame and runs past it. The tests then look at
 * the picture's size and colours, compare files byte for byte between restarted engines, and count
 * late, repeated and failed requests. The scene's motion comes from scripted input and the
 * engine's random source, so equal files need both to repeat exactly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_service.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "tests/engine/render/render_test_scene.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;

// Moves a sprite along the "Horizontal" axis and jitters it with the seeded random source.
class Mover : public engine::Component {
 protected:
  // Runs once a frame and draws one random number each time, so the sprite's place depends on how
  // many updates came before. The x steps add up, 0.2 units a frame at full axis, while y is
  // replaced each time.
  void Update() override {
    auto& t = transform();
    t.localPosition.x += engine::Input::GetAxis("Horizontal") * 0.2f;
    t.localPosition.y = engine::Random::Range(-0.5f, 0.5f);
  }
};

// A small loading-screen-like scene: a world backdrop and a sprite, a full-screen
// picture, a title, a progress bar and a button that turns the bar red.
void BuildScene() {
  auto cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<engine::Camera>()->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  auto hero = GameObject::Create("Hero");
  hero->AddComponent<engine::SpriteRenderer>()->color = {1, 0.8f, 0.2f, 1};
  hero->AddComponent<Mover>();

  auto canvas = ui::CreateCanvas("Canvas", 0);
  // The picture named here is the one RenderScreenshot's constructor writes, so that fixture has
  // to exist before the scene is drawn with it.
  auto bg = ui::CreateRect("Background", &canvas->transform(), {0.5f, 0.5f}, {1280, 300}, {0, 200});
  ui::AddImage(*bg, {1, 1, 1, 0.8f}, "UI/backdrop");
  auto title = ui::CreateRect("Title", &canvas->transform(), {0.5f, 0.5f}, {800, 80}, {0, 200});
  ui::AddText(*title, "Loading...", 40, {0, 0, 0, 1});
  auto barObject = ui::CreateRect("Bar", &canvas->transform(), {0.5f, 0.0f}, {1000, 30}, {0, 60});
  auto bar = ui::AddImage(*barObject, {0.2f, 0.9f, 0.3f, 1});
  bar->type = engine::ImageType::Filled;
  bar->fillAmount = 0.6f;
  // The script line "tap-name Red" relies on the word given here; renaming the button means
  // changing the script too.
  auto button = ui::CreateButton("Red", &canvas->transform(), {0.5f, 0.5f}, {200, 80}, {0, -100}, "Red");
  // The handler outlives this function, so it captures its own copy of the reference and not a
  // local by address.
  engine::Ref<engine::Image> barRef = bar;
  button->onClick.Add([barRef] { barRef->color = {0.9f, 0.1f, 0.1f, 1}; });
}

std::string ReadFile(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
  // string, so callers check for that before comparing two results.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RenderScreenshot : public render_test::SoftwareRenderTest {
 protected:
  RenderScreenshot() {
    WritePicture("UI/backdrop", 64, 32, [](int x, int y) {
      return SDL_Color{static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 8), 200, 255};
    });
  }

  // Builds the scene, applies the script, and writes the screenshot of `frame`.
  std::filesystem::path Run(const std::string& name, int frame, const std::string& script) {
    UseSurface({1280, 720});  // a restarted engine starts with the null back end
    BuildScene();
    auto parsed = engine::ParseInputScript(script);
    // A fatal ASSERT cannot be used in a function that returns a value, so Run carries on after a
    // failure here.
    EXPECT_FALSE(parsed.error.has_value());
    engine::Engine::Current().Service<engine::InputService>().SetScript(parsed.events);
    auto& render = engine::Engine::Current().Service<engine::RenderService>();
    render.SetDrawEveryFrame(false);
    const auto file = shots_.path() / (name + ".png");
    render.RequestScreenshot(static_cast<std::uint64_t>(frame), file);
    RunFrames(frame + 2);
    // The count belongs to the render service, so a test calling Run again restarts the engine in
    // between to begin from zero.
    EXPECT_EQ(render.screenshotsWritten(), 1);
    EXPECT_TRUE(render.pendingScreenshots().empty());
    return file;
  }

  testsupport::TempFolder shots_;
};

TEST_F(RenderScreenshot, HasTheSurfaceSizeAndIsNotOneFlatColour) {
  const auto file = Run("loading", 5, "");
  const auto picture = testsupport::LoadPicture(file);
  ASSERT_TRUE(picture.has_value()) << IMG_GetError();
  EXPECT_EQ(picture->width, 1280);
  EXPECT_EQ(picture->height, 720);
  EXPECT_GT(testsupport::DistinctColours(*picture, 7), 10u);
}

TEST_F(RenderScreenshot, SameSeedAndScriptGiveIdenticalBytes) {
  // The axis is held from frame 3 to 8 and the button tapped at 10, so the shot at frame 12 shows
  // both effects. The third run moves the other way and never taps.
  const std::string script =
      "3 axis Horizontal 1\n"
      "8 axis Horizontal 0\n"
      "10 tap-name Red\n";
  const auto first = Run("first", 12, script);
  RestartEngine();
  const auto second = Run("second", 12, script);
  RestartEngine();
  const auto other = Run("other", 12, "3 axis Horizontal -1\n");

  const std::string a = ReadFile(first);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, ReadFile(second));
  EXPECT_NE(a, ReadFile(other));
}

TEST_F(RenderScreenshot, LateAndRepeatedRequestsAreTakenAndNullBackEndReportsFailure) {
  BuildScene();
  auto& render = engine::Engine::Current().Service<engine::RenderService>();
  render.SetDrawEveryFrame(false);
  RunFrames(3);
  render.RequestScreenshot(1, shots_.path() / "late.png");  // frame 1 is gone: taken at the next frame
  render.RequestScreenshot(4, shots_.path() / "a.png");
  render.RequestScreenshot(4, shots_.path() / "sub" / "b.png");
  // Three frames have already run, so this single one is frame 4: it serves both requests for that
  // frame and the late one, three files in all.
  RunFrames(1);
  EXPECT_EQ(render.screenshotsWritten(), 3);
  EXPECT_TRUE(std::filesystem::exists(shots_.path() / "sub" / "b.png"));

  render.SetDevice(nullptr);  // a null back end draws nothing
  render.RequestScreenshot(6, shots_.path() / "none.png");
  // These are frames 5 and 6, so the request for frame 6 comes due with no device to draw it and
  // counts as failed.
  RunFrames(2);
  EXPECT_EQ(render.screenshotsFailed(), 1);
  EXPECT_FALSE(std::filesystem::exists(shots_.path() / "none.png"));
}

}  // namespace
