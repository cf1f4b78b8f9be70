// Boot to the main scene: tables, saved state, match set-up, the half-second
// wait, the loading screen and the first view, run headless with fixed frames.
// Every boot starts with no clip loaded, as a fresh start does.

#include <benchmark/benchmark.h>

#include "engine/audio/clip.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/engine_factory.h"
#include "tests/support/headless_engine.h"

#include "boot_to_menu.h"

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
    if (!benchsupport::BootToMainMenu(engine)) {
      state.SkipWithError("the main menu never came");
      break;
    }
    frames += static_cast<std::int64_t>(engine.time().frameCount);
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BootToMainScene)->Unit(benchmark::kMillisecond);

}  // namespace
