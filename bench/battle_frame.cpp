// A whole fight frame: the battle scene as the game loads it (stage, both
// fighters with their states, the AI, effects and skills from the pool, the
// camera, the HUD), the scripted player of the fight tests against the AI.
// Logic only (null video), and drawn at 1280x720 on the window's own device.
// A fight that ends is replaced by a fresh battle outside the timing.
// The 200-fight soak is bench/battle_soak.cpp.

#include <benchmark/benchmark.h>

#include "fight_run.h"

namespace {

using fighter::bench::FightRun;

void RunFrames(benchmark::State& state, bool draw) {
  FightRun run(draw);
  if (!run.ok()) state.SkipWithError("the battle was not built");
  for (auto _ : state) {
    run.Frame();
    if (run.fightOver()) {
      state.PauseTiming();
      run.NewFight();
      state.ResumeTiming();
    }
  }
  state.counters["fights"] = run.fights();
}

void BM_BattleFightFrameLogic(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_BattleFightFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_BattleFightFrameDrawn1280x720(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_BattleFightFrameDrawn1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
