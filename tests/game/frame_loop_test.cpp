/*
 * Runs the frame loop on a small canvas scene and checks when it stops, what status it returns and
 * which pictures it leaves. Each test fills in options_, calls RunFrameLoop and then reads the
 * engine's frame count, the files or the captured messages. The frame count carries on within one
 * engine, so a test that makes several full runs restarts the engine between them.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/app_settings.h"
#include "engine/render/render_service.h"
#include "engine/ui/ui_builder.h"
#include "game/frame_loop.h"
#include "tests/support/headless_engine.h"

namespace {

namespace ui = engine::ui;
using fighter::CommandLine;
using fighter::RunFrameLoop;

// Quits the game at a given frame, as the game's exit button would.
class QuitAt : public engine::Component {
 public:
  std::uint64_t frame = 0;

 protected:
  void Update() override {
    // The comparison is for equality, so the component asks to quit on one frame only.
    if (engine::Time::frameCount() == frame) engine::Application::Quit();
  }
};

class FrameLoop : public testsupport::HeadlessEngineTest {
 protected:
  FrameLoop() {
    auto canvas = ui::CreateCanvas("Canvas", 0);
    ui::AddImage(*ui::CreateStretched("Backdrop", &canvas->transform()), {0.2f, 0.3f, 0.5f, 1});
    ui::AddText(*ui::CreateStretched("Title", &canvas->transform()), "Frame loop", 48);
    options_.headless = true;
  }

  // A file that is missing or cannot be decoded gives 0 x 0, which fails the size comparison
  // without a crash on a null surface.
  static std::pair<int, int> PictureSize(const std::filesystem::path& file) {
    SDL_Surface* picture = IMG_Load(file.c_str());
    if (picture == nullptr) return {0, 0};
    const std::pair<int, int> size{picture->w, picture->h};
    SDL_FreeSurface(picture);
    return size;
  }

  CommandLine options_;
  testsupport::TempFolder files_;
};

TEST_F(FrameLoop, HeadlessRunStopsAfterItsFramesWithItsScreenshots) {
  options_.frames = 10;
  // The second shot is due on the last frame, so the loop has to take it before it stops.
  options_.screenshots = {{4, files_.path() / "four.png"}, {10, files_.path() / "ten.png"}};
  EXPECT_EQ(RunFrameLoop(options_, engine()), fighter::kRunOk);
  EXPECT_EQ(engine().time().frameCount, 10u);
  EXPECT_EQ(PictureSize(files_.path() / "four.png"), (std::pair{1280, 720}));
  EXPECT_EQ(PictureSize(files_.path() / "ten.png"), (std::pair{1280, 720}));
}

TEST_F(FrameLoop, SecondsRunWholeFixedFramesAndQuitEndsEarlier) {
  // S seconds are S x 30 frames; a sum of 1/30 s steps drifts past 2400 s (it once ran 72,001).
  for (const auto& [seconds, frames] : {std::pair{1.0, 30u}, {2.5, 75u}, {2400.0, 72000u}}) {
    // The count must start from 0 for each length, or the second run would report its frames on
    // top of the first run's.
    RestartEngine();
    options_.seconds = seconds;
    EXPECT_EQ(RunFrameLoop(options_, engine()), fighter::kRunOk);
    EXPECT_EQ(engine().time().frameCount, frames) << seconds << " s";
  }

  RestartEngine();
  engine::GameObject::Create("Quitter")->AddComponent<QuitAt>()->frame = 4;
  // With the time limit cleared, 100 frames is the only limit left, and the quit on frame 4 has to
  // beat it.
  options_.seconds.reset();
  options_.frames = 100;
  EXPECT_EQ(RunFrameLoop(options_, engine()), fighter::kRunOk);
  EXPECT_EQ(engine().time().frameCount, 4u);
}

TEST_F(FrameLoop, SurfaceSizeComesFromTheRenderSettings) {
  // The size is set before RunFrameLoop is called, and the picture then follows it instead of the
  // usual 1280 x 720.
  engine::AppSettings::Set({{"render", {{"width", 640}, {"height", 480}}}});
  options_.frames = 2;
  options_.screenshots = {{2, files_.path() / "small.png"}};
  EXPECT_EQ(RunFrameLoop(options_, engine()), fighter::kRunOk);
  EXPECT_EQ(PictureSize(files_.path() / "small.png"), (std::pair{640, 480}));
}

TEST_F(FrameLoop, BadScriptLineStopsWithStatusTwoBeforeAnyFrame) {
  const auto script = files_.path() / "script.txt";
  // The bad action is on the third line; the comment line counts too, so the message must say 3.
  // The valid first line shows that one bad line refuses the whole script.
  std::ofstream(script) << "1 press ATK\n# fine\n3 fly away\n";
  options_.inputScript = script;
  options_.frames = 5;
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunFrameLoop(options_, engine()), fighter::kRunBadInputScript);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("script.txt:3: unknown action 'fly'"), std::string::npos) << err;
  EXPECT_EQ(engine().time().frameCount, 0u);

  // A script that cannot be read gives the same status as one that cannot be parsed; only the
  // message differs.
  options_.inputScript = files_.path() / "absent.txt";
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunFrameLoop(options_, engine()), fighter::kRunBadInputScript);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read"), std::string::npos);
}

TEST_F(FrameLoop, ScreenshotThatNeverCameFailsTheRun) {
  options_.frames = 3;
  // Frame 9 lies past the end of a 3-frame run, so the request can never be met.
  options_.screenshots = {{9, files_.path() / "late.png"}};
  EXPECT_EQ(RunFrameLoop(options_, engine()), fighter::kRunFailed);
  EXPECT_TRUE(LogContains("Screenshot of frame 9 not taken: the run ended at frame 3"));
  EXPECT_FALSE(std::filesystem::exists(files_.path() / "late.png"));
}

}  // namespace
