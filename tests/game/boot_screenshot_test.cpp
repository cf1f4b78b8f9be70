/*
 * Boots the game through the real frame loop without a window, saves one frame as a PNG and checks
 * the file. One test decodes the picture and looks at its size and variety of colours; the other
 * takes it twice, with an engine restart between, and compares the bytes. Both depend on the shot
 * falling on a frame where the loading screen is fully faded in.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <set>

#include "engine/core/scene_manager.h"
#include "engine/platform/atomic_file.h"
#include "foundation/boot/scene_index.h"
#include "game/frame_loop.h"
#include "game/game_content.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

using testsupport::HeadlessEngineTest;

class BootScreenshot : public HeadlessEngineTest {
 protected:
  // Boots the game headless and shoots the loading screen once it is opaque.
  std::filesystem::path Shoot(const std::string& name) {
    RegisterGameContent();
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
    CommandLine options;
    options.headless = true;
    // The run ends on the very frame that is shot, so nothing after it is simulated.
    options.frames = kOpaqueFrame;
    options.screenshots = {{kOpaqueFrame, files.path() / name}};
    EXPECT_EQ(RunFrameLoop(options, engine()), kRunOk);
    return files.path() / name;
  }
  // At 30 frames a second 0.8 s is 24 frames, which leaves two to spare.
  static constexpr std::uint64_t kOpaqueFrame = 26;  // 0.5 s wait, then the 0.3 s fade in
  testsupport::TempFolder files;
};

TEST_F(BootScreenshot, LoadingScreenFillsTheWindowAndIsNotOneColour) {
  const auto file = Shoot("loading.png");
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // The conversion gives four bytes per pixel whatever format the PNG decoded to, which the Uint32
  // reads below rely on.
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  EXPECT_EQ(picture->w, 1280);
  EXPECT_EQ(picture->h, 720);
  std::set<Uint32> colours;
  const auto* pixels = static_cast<const Uint32*>(picture->pixels);
  for (int y = 0; y < picture->h; y += 7) {
    // The pitch is a row's length in bytes, padding included, so a quarter of it is the step
    // between rows in pixels.
    for (int x = 0; x < picture->w; x += 7) colours.insert(pixels[y * (picture->pitch / 4) + x]);
  }
  SDL_FreeSurface(picture);
  EXPECT_GT(colours.size(), 50u);
}

TEST_F(BootScreenshot, SameSeedGivesTheSameBytes) {
  const auto first = engine::ReadWholeFile(Shoot("first.png"));
  RestartEngine();
  const auto second = engine::ReadWholeFile(Shoot("second.png"));
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(*first == *second);
}

}  // namespace
}  // namespace fighter
