// The fighter game: parses the command line, starts the engine on the boot
// scene and hands over to the frame loop.

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "ads/game/ads_test.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/platform_services.h"
#include "foundation/boot/scene_index.h"
#include "game/boot_outcome.h"
#include "game/command_line.h"
#include "game/frame_loop.h"
#include "game/game_content.h"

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

  if (!options.settingsFile.empty()) {
    if (!engine::AppSettings::LoadFrom(options.settingsFile)) return 2;
  } else {
    // A broken shipped file stops the run as a broken --settings file does.
    if (!engine::AppSettings::LoadDefault()) return 2;
  }

  engine::EngineSettings settings;
  settings.headless = options.headless;
  settings.persistentDataPath = options.dataDir;
  settings.seed = options.seed.value_or(options.headless ? 1u : static_cast<std::uint32_t>(std::random_device{}()));

  engine::Engine engine(settings);
  engine::InstallPlatformServices(engine);
  if (!options.headless) engine::audio::UseSdlBackend();  // headless runs never open a device
  fighter::RegisterGameContent();
  // The ads SDK's test scene stands in for the boot when the settings ask for it.
  const bool adsTest = engine::AppSettings::GetBool("ads_test", "open_at_start", false);
  engine::SceneManager::LoadScene(adsTest ? AdsTest::kAdsTestSceneIndex : fighter::SceneIndex::BootScene);
  const int status = fighter::CheckMainMenuReached(options, fighter::RunFrameLoop(options, engine));
  engine.Shutdown();
  engine::audio::ShutdownAudio();
  return status;
}
