// Boot to the main scene: tables, saved state, match set-up, the half-second
// wait, the loading screen and the first view, run headless with fixed frames.
// Every boot starts with no clip loaded, as a fresh start does.

#include <benchmark/benchmark.h>

#include "engine/audio/clip.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/boot/scene_index.h"
#include "game/engine_factory.h"
#include "tests/support/headless_engine.h"

namespace {

void BM_BootToMainScene(benchmark::State& state) {
  engine::Log::SetEcho(false);
  std::int64_t frames = 0;
  for (auto _ : state) {
    engine::audio::UnloadClips();
    testsupport::TempFolder data;
    engine::EngineSettings settings;
    settings.persistentDataPath = data.path();
    const auto made = fighter::MakeGameEngine(settings);
    engine::Engine& engine = *made;
    engine::SceneManager::LoadScene(fighter::SceneIndex::BootScene);
    // Until the main scene is in and its loading screen has gone.
    while (engine.time().frameCount < 600) {
      engine.Step();
      if (engine::SceneManager::activeSceneIndex() == fighter::SceneIndex::MainScene &&
          !fighter::GlobalGUI::I().loadMainMenu->gameObject().activeSelf()) {
        break;
      }
    }
    frames += static_cast<std::int64_t>(engine.time().frameCount);
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BootToMainScene)->Unit(benchmark::kMillisecond);

}  // namespace
