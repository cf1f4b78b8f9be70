// The fighter game: parses the command line, starts the engine on the boot
// scene and hands over to the frame loop.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ads/game/ads_test.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/app_settings.h"
#include "foundation/boot/scene_index.h"
#include "foundation/save/save_failures.h"
#include "game/boot_outcome.h"
#include "game/command_line.h"
#include "game/engine_factory.h"
#include "game/frame_loop.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const fighter::ParseResult parsed = fighter::ParseCommandLine(args);
  if (!parsed.options) {
    std::fprintf(stderr, "fighter: %s\n%s", parsed.error.c_str(), fighter::UsageText().c_str());
    return 2;
  }
  fighter::CommandLine options = *parsed.options;
  if (options.help) {
    std::printf("%s", fighter::UsageText().c_str());
    return 0;
  }
  const bool hasDisplay = std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
  if (!options.headless && !hasDisplay) {
    std::fprintf(stderr, "fighter: no display found; running headless\n");
    options.headless = true;
  }

  // A broken settings file, shipped or given, stops the run before anything starts; the engine reads it again.
  if (!options.settingsFile.empty() ? !engine::AppSettings::LoadFrom(options.settingsFile)
                                    : !engine::AppSettings::LoadDefault()) {
    return 2;
  }

  engine::EngineSettings settings;
  settings.headless = options.headless;
  settings.persistentDataPath = options.dataDir;
  settings.settingsFile = options.settingsFile;
  settings.seed = options.seed.value_or(options.headless ? 1u : static_cast<std::uint32_t>(std::random_device{}()));
  settings.audio =
      options.headless ? engine::AudioOutput::Null : engine::AudioOutput::Device;  // headless never opens a device

  const std::unique_ptr<engine::Engine> engine = fighter::MakeGameEngine(std::move(settings));
  // The ads SDK's test scene stands in for the boot when the settings ask for it.
  const bool adsTest = engine::AppSettings::GetBool("ads_test", "open_at_start", false);
  engine::SceneManager::LoadScene(adsTest ? AdsTest::kAdsTestSceneIndex : fighter::SceneIndex::BootScene);
  int status = fighter::RunFrameLoop(options, *engine);
  if (!adsTest) status = fighter::CheckMainMenuReached(options, status);
  engine->Shutdown();  // makes the final preference write
  // A headless run whose last save could not be written has lost data: say so in the status.
  if (status == fighter::kRunOk && options.headless && fighter::LastSaveFailed()) status = fighter::kRunFailed;
  return status;
}
