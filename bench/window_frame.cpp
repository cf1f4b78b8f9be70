// A whole fight frame drawn as players get it: the window's own device (the
// software renderer on the window's surface, our copies and fills, one blit to
// show it) on SDL's offscreen video driver, beside the offscreen device the
// screenshots use. The two should cost the same. "allocs/frame" counts C++
// heap allocations and "mallocs/frame" every heap block (SDL's too) in the
// timed frames; after the opening a fight frame makes none.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "fight_run.h"
#include "tests/support/allocation_counter.h"

namespace {

using fighter::bench::FightOutput;
using fighter::bench::FightRun;

void DrawnFightFrames(benchmark::State& state, FightOutput output) {
  FightRun run(output);
  if (!run.ok()) {
    state.SkipWithError("no window or no battle");
    return;
  }
  for (int i = 0; i < 30; ++i) run.Frame();  // textures and texts of the fight are made
  std::int64_t allocations = 0;
  std::int64_t blocks = 0;
  for (auto _ : state) {
    const std::int64_t news = test_support::AllocationCount();
    const std::int64_t mallocs = test_support::HeapBlockCount();
    run.Frame();
    allocations += test_support::AllocationCount() - news;
    blocks += test_support::HeapBlockCount() - mallocs;
    if (run.fightOver()) {
      state.PauseTiming();
      run.NewFight();
      for (int i = 0; i < 30; ++i) run.Frame();
      state.ResumeTiming();
    }
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["mallocs/frame"] = benchmark::Counter(static_cast<double>(blocks), benchmark::Counter::kAvgIterations);
  state.counters["fights"] = run.fights();
}

void BM_FightFrameWindowDevice(benchmark::State& state) { DrawnFightFrames(state, FightOutput::Window); }
void BM_FightFrameOffscreenDevice(benchmark::State& state) { DrawnFightFrames(state, FightOutput::Offscreen); }
BENCHMARK(BM_FightFrameWindowDevice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FightFrameOffscreenDevice)->Unit(benchmark::kMillisecond);

}  // namespace
