// A scripted headless fight, frame by frame, for callgrind: run under
// scripts/fight-instructions, each fight frame after the opening is dumped on
// its own, and the script reports the instructions of the median, the 99th
// percentile and the worst frame. Outside valgrind it is the same fight timed
// whole. Logic only: nothing is drawn, as in a headless run.

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name) (void)(name)
#endif

#include "fight_run.h"

namespace {

using fighter::bench::FightRun;

// Frames of one fight at most: the scripted player and the AI end it well before.
constexpr long kMaxFrames = 3000;

void BM_ScriptedFightFrames(benchmark::State& state) {
  FightRun run(false);
  if (!run.ok()) {
    state.SkipWithError("the battle was not built");
    return;
  }
  long frames = 0;
  for (auto _ : state) {
    for (frames = 0; frames < kMaxFrames && !run.fightOver(); ++frames) {
      CALLGRIND_ZERO_STATS;
      run.Frame();
      CALLGRIND_DUMP_STATS_AT("fight frame");
    }
  }
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_ScriptedFightFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
