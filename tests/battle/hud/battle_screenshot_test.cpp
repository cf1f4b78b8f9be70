#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>

#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "foundation/boot/scene_index.h"
#include "game/frame_loop.h"
#include "game/game_content.h"
#include "tests/support/headless_engine.h"
#include "tests/support/screenshot_pixels.h"

namespace fighter {
namespace {

// As `fighter --headless --input-script tests/game/scripts/menu_to_fight.txt --screenshot 330:battle.png`
// runs it: the menus tapped through into a fight.
class BattleScreenshot : public testsupport::HeadlessEngineTest {};

TEST_F(BattleScreenshot, TheMenusLeadToADrawnBattle) {
  testsupport::TempFolder files;
  const auto script = engine::Resources::BuiltInRoot().parent_path() / "tests/game/scripts/menu_to_fight.txt";
  RegisterGameContent();
  engine::SceneManager::LoadScene(SceneIndex::BootScene);
  CommandLine options;
  options.headless = true;
  options.frames = 340;
  options.inputScript = script;
  options.screenshots = {{330, files.path() / "battle.png"}};
  ASSERT_EQ(RunFrameLoop(options, engine()), kRunOk);
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::Battle);

  const auto picture = testsupport::LoadPicture(files.path() / "battle.png");
  ASSERT_TRUE(picture.has_value()) << IMG_GetError();
  EXPECT_EQ(picture->width, 1280);
  EXPECT_EQ(picture->height, 720);
  // Avatars, bars, stage layers and both figures: no loading screen or flat fill.
  EXPECT_GT(testsupport::DistinctColours(*picture, 5), 60u);
  // Both avatar frames are drawn in the top corners in the frame colour.
  const testsupport::Rgb frame = testsupport::PixelAt(*picture, 26, 26);
  EXPECT_EQ(testsupport::PixelAt(*picture, 1280 - 27, 26), frame);
}

}  // namespace
}  // namespace fighter
