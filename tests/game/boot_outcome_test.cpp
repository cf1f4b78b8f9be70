// A boot that cannot finish says why on screen, and a headless run that
// never reached the main menu fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "foundation/boot/boot_game_manager.h"
#include "foundation/boot/boot_message.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/boot/scene_index.h"
#include "game/boot_outcome.h"
#include "game/frame_loop.h"
#include "game/game_content.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

using testsupport::HeadlessEngineTest;

CommandLine Headless(bool headless = true) {
  CommandLine options;
  options.headless = headless;
  return options;
}

// Keeps the resource root and engine paired: the root in force before a test is remembered, a test
// may point it at a private copy of the data, and the destructor undoes this in a fixed order.
class BootOutcome : public HeadlessEngineTest {
 protected:
  BootOutcome() : savedRoot_(engine::Resources::Root()) { RegisterGameContent(); }
  ~BootOutcome() override {
    // The engine stops while the root still names the folder it loaded from. The root is put back
    // in this body because data_ is destroyed only after it, so the root does not end up naming a
    // folder that has gone.
    engine().Shutdown();
    engine::Resources::SetRoot(savedRoot_);
  }
  // The shipped data, copied, with one table replaced.
  void UseDataWithTable(const std::string& table, const std::string& text) {
    // The whole tree is copied so that the one replaced table is the only difference from the
    // normal data. Call this before Boot(), which starts the loading that reads the tables.
    std::filesystem::copy(savedRoot_, data_.path(), std::filesystem::copy_options::recursive);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the root changes to the copy.
    std::ofstream(data_.path() / "DataTable" / (table + ".json"), std::ios::trunc) << text;
    engine::Resources::SetRoot(data_.path());
  }
  static void Boot() { engine::SceneManager::LoadScene(SceneIndex::BootScene); }
  // Counts matching lines, not matches: a line holding the text twice adds one.
  [[nodiscard]] int CountLog(const std::string& text) const {
    return static_cast<int>(std::count_if(logLines().begin(), logLines().end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    }));
  }

 private:
  std::filesystem::path savedRoot_;
  testsupport::TempFolder data_;
};

TEST_F(BootOutcome, TheBootSetsTheTargetFrameRateTo30) {
  // Without a different starting value the checks below would pass even if the boot set nothing.
  ASSERT_NE(engine::Application::targetFrameRate(), 30);
  Boot();
  RunFrames(1);
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  RunFrames(150);  // and the main scene keeps it
  ASSERT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::MainScene);
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
}

TEST_F(BootOutcome, AHeadlessRunFailsUnlessItReachedTheMainMenu) {
  Boot();
  RunFrames(5);
  // Five frames in, the boot scene is still active, so an otherwise good status is turned into a
  // failure.
  EXPECT_EQ(CheckMainMenuReached(Headless(), kRunOk), kRunFailed);
  EXPECT_TRUE(LogContains("[error] The run ended on the boot screen: the main menu was never reached"));
  EXPECT_EQ(CheckMainMenuReached(Headless(false), kRunOk), kRunOk);  // a window's run is the player's
  RunFrames(150);
  struct Case {
    const char* name;
    bool headless;
    int status;
    int expected;
  };
  // Once the menu was reached the incoming status passes through unchanged, so an earlier failure
  // is neither hidden nor replaced by another code.
  const Case cases[] = {
      {"reached, headless", true, kRunOk, kRunOk},
      {"reached, but a screenshot failed", true, kRunFailed, kRunFailed},
      {"reached, bad input script", true, kRunBadInputScript, kRunBadInputScript},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckMainMenuReached(Headless(c.headless), c.status), c.expected) << c.name;
}

TEST_F(BootOutcome, RefusedTablesShowTheirReasonOnTheBootScreenAndFailTheRun) {
  // This is valid JSON, but "records" is a number instead of a list, so the refusal comes from the
  // table's shape and not from a parse error.
  UseDataWithTable("ConfigFighter", R"({"primaryKeyName": "name", "records": 5})");
  Boot();
  RunFrames(1);
  auto manager = engine::Engine::Current().world().FindObjectOfType<BootGameManager>();
  ASSERT_TRUE(manager);
  ASSERT_TRUE(manager->messageTx);  // shown in the frame the load stopped
  // With the frame above this makes 150, the count in which the next test reaches the main scene.
  // Still being on the boot scene then means the load stopped, not that it was slow.
  RunFrames(149);

  ASSERT_TRUE(manager->messageTx);
  const std::string shown = manager->messageTx->text;
  EXPECT_NE(shown.find("ConfigFighter.json"), std::string::npos) << shown;
  EXPECT_NE(shown.find("is not a table: it needs a \"records\" list"), std::string::npos) << shown;
  EXPECT_NE(shown.find("Configuration loading waits for DataTable/ConfigFighter"), std::string::npos) << shown;
  auto message = engine::GameObject::Find("BootMessage");
  ASSERT_TRUE(message);
  EXPECT_TRUE(message->activeInHierarchy());
  EXPECT_GT(message->GetComponent<engine::Canvas>()->sortingOrder, 1000);             // above the loading screens
  EXPECT_EQ(CountLog("Configuration loading waits for DataTable/ConfigFighter"), 1);  // logged once, not per frame

  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::BootScene);
  EXPECT_EQ(CheckMainMenuReached(Headless(), kRunOk), kRunFailed);
}

TEST_F(BootOutcome, AMissingLoadingScreenIsLoggedAndTheMainSceneStillLoads) {
  Boot();
  GlobalGUI& gui = GlobalGUI::I();
  // LoadScene has already built the boot objects, so the loading screen can be removed before the
  // first frame runs. The handle in GlobalGUI then tests false, which is the state the boot code
  // has to cope with.
  engine::GameObject::DestroyImmediate(&gui.loadMainMenu->gameObject());
  ASSERT_FALSE(gui.loadMainMenu);
  RunFrames(150);
  // Exactly one line is expected over 150 frames, so a message repeated per frame would fail here.
  EXPECT_EQ(CountLog("[error] Boot: the boot scene has no main-menu loading screen"), 1);
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), SceneIndex::MainScene);
  EXPECT_EQ(CheckMainMenuReached(Headless(), kRunOk), kRunOk);
}

}  // namespace
}  // namespace fighter
