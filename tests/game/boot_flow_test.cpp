#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_backend.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/player_prefs.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/boot/scene_index.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"
#include "game/game_content.h"
#include "navigation/views/view.h"
#include "navigation/views/view_manager.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

using testsupport::HeadlessEngineTest;

class BootFlow : public HeadlessEngineTest {
 protected:
  BootFlow() {
    RegisterGameContent();
    engine::SceneManager::LoadScene(SceneIndex::BootScene);
  }

  // The first frame at which each milestone of the start-up was seen.
  std::map<std::string, std::uint64_t> RunAndRecordMilestones(int frames) {
    std::map<std::string, std::uint64_t> firstSeen;
    auto note = [&](const std::string& name, bool reached) {
      if (reached && !firstSeen.count(name)) firstSeen[name] = engine::Time::frameCount();
    };
    for (int i = 0; i < frames; ++i) {
      RunFrames(1);
      note("tables", ConfigDataManager::configDailyMission != nullptr);
      note("save", DataManager::IsInstanceValid());
      note("match", GameManager::IsInstanceValid() && GameManager::I().defaultViewIndex == ViewIndex::MenuView);
      auto screen = GlobalGUI::I().loadMainMenu;
      note("loading shown", screen && screen->gameObject().activeSelf());
      note("loading opaque", screen && screen->canv && screen->canv->alpha >= 1.0f);
      note("label 100%", screen && screen->progressTx && screen->progressTx->text == "100%");
      note("main scene", engine::SceneManager::activeSceneIndex() == SceneIndex::MainScene);
      const bool menuIn = ViewManager::IsInstanceValid() && ViewManager::I().currentView &&
                          ViewManager::I().currentView->viewID == ViewIndex::MenuView;
      note("menu view", menuIn);
      note("loading hidden", firstSeen.count("loading shown") && screen && !screen->gameObject().activeSelf());
    }
    return firstSeen;
  }
};

TEST_F(BootFlow, StartsInItsFixedOrderWithTheDocumentedWaits) {
  auto seen = RunAndRecordMilestones(150);
  for (const char* milestone : {"tables", "save", "match", "loading shown", "loading opaque", "label 100%",
                                "main scene", "menu view", "loading hidden"}) {
    ASSERT_TRUE(seen.count(milestone)) << milestone << " never happened";
  }
  // Tables, saved state and match set-up all come up in the boot scene's first frame.
  EXPECT_EQ(seen["tables"], 1u);
  EXPECT_EQ(seen["save"], 1u);
  EXPECT_EQ(seen["match"], 1u);
  // Half a second (15 frames of 1/30 s) later the loading screen appears and fades in over 0.3 s.
  EXPECT_EQ(seen["loading shown"], 16u);
  EXPECT_EQ(seen["loading opaque"] - seen["loading shown"] + 1, 9u);  // nine fade steps
  // The scene loads behind the opaque screen; then the first view walks in and the screen goes.
  EXPECT_LT(seen["loading opaque"], seen["main scene"]);
  EXPECT_LE(seen["main scene"], seen["label 100%"]);
  EXPECT_EQ(seen["main scene"], seen["menu view"]);  // the first view is chosen as the scene arrives
  // Once it has walked in, the screen fades out over 0.3 s and goes.
  EXPECT_GE(seen["loading hidden"] - seen["menu view"], 9u);
}

TEST_F(BootFlow, EmptySaveStartsWithADefaultRecordAndTheMenuFirst) {
  RunFrames(150);
  EXPECT_EQ(GameManager::I().defaultViewIndex, ViewIndex::MenuView);
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::MainScene);
  EXPECT_FALSE(GlobalGUI::I().loadMainMenu->gameObject().activeSelf());
  EXPECT_EQ(GameErrorLines(), std::vector<std::string>{});
}

TEST_F(BootFlow, MenuMusicPlaysOnceTheMenuIsIn) {
  RunFrames(150);
  EXPECT_EQ(AudioManager::I().GetCurrentMusic(), MusicIndex::MAIN);
  const auto played = engine::audio::NullRecorder()->PlayedClips();
  EXPECT_NE(std::find(played.begin(), played.end(), "Audio/music_main"), played.end());
}

TEST_F(BootFlow, ManagersSurviveTheSceneChange) {
  RunFrames(2);
  DataManager* data = &DataManager::I();
  GameManager* match = &GameManager::I();
  GlobalGUI* gui = &GlobalGUI::I();
  RunFrames(150);
  EXPECT_EQ(&DataManager::I(), data);
  EXPECT_EQ(&GameManager::I(), match);
  EXPECT_EQ(&GlobalGUI::I(), gui);
}

}  // namespace
}  // namespace fighter
