#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <set>

#include "engine/core/scene_manager.h"
#include "foundation/boot/scene_index.h"
#include "game/frame_loop.h"
#include "game/game_content.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

// As `fighter --headless --input-script play.txt --screenshot 190:battle.png` runs it.
class BattleScreenshot : public testsupport::HeadlessEngineTest {};

TEST_F(BattleScreenshot, ThePlayButtonLeadsToADrawnBattle) {
  testsupport::TempFolder files;
  const auto script = files.path() / "play.txt";
  std::ofstream(script) << "60 tap-name PlayButton\n";
  RegisterGameContent();
  engine::SceneManager::LoadScene(SceneIndex::BootScene);
  CommandLine options;
  options.headless = true;
  options.frames = 200;
  options.inputScript = script;
  options.screenshots = {{190, files.path() / "battle.png"}};
  ASSERT_EQ(RunFrameLoop(options, engine()), kRunOk);
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::Battle);

  SDL_Surface* loaded = IMG_Load((files.path() / "battle.png").c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w, 1280);
  EXPECT_EQ(picture->h, 720);
  const auto* pixels = static_cast<const Uint32*>(picture->pixels);
  const auto at = [&](int x, int y) { return pixels[y * (picture->pitch / 4) + x]; };
  std::set<Uint32> colours;
  for (int y = 0; y < picture->h; y += 5) {
    for (int x = 0; x < picture->w; x += 5) colours.insert(at(x, y));
  }
  // Avatars, bars, stage layers and both figures: no loading screen or flat fill.
  EXPECT_GT(colours.size(), 60u);
  // Both avatar frames are drawn in the top corners in the frame colour.
  const Uint32 frame = at(26, 26);
  EXPECT_EQ(at(1280 - 27, 26), frame);
  SDL_FreeSurface(picture);
}

}  // namespace
}  // namespace fighter
