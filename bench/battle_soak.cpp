// The battle soak: 200 fights headless, one after another in one engine, as a
// player who never leaves the battle would. Prints the live heap (bytes handed
// out by malloc and not yet freed) after fights 20, 100 and 200; a battle that
// keeps nothing per fight shows the same figure at 100 and 200 as at 20.
// Peak resident memory is reported too.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <array>
#include <cstdio>

#include "fight_run.h"

namespace {

// Bytes malloc has handed out and not had back, over every arena and mmapped block.
double LiveHeapBytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// 200 fights to their end (or 120 s each).
void BM_BattleSoak200Fights(benchmark::State& state) {
  constexpr std::array kReportAfter{20, 100, 200};
  for (auto _ : state) {
    fighter::bench::FightRun run(false);
    std::array<double, kReportAfter.size()> live{};
    long frames = 0;
    std::size_t next = 0;
    for (int fight = 1; fight <= kReportAfter.back(); ++fight) {
      frames += run.FinishFight(120L * 30);
      run.NewFight();
      if (fight == kReportAfter[next]) {
        live[next] = LiveHeapBytes();
        std::printf("live heap after fight %3d: %10.0f bytes\n", fight, live[next]);
        std::fflush(stdout);
        ++next;
      }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["live_KiB_at_20"] = live[0] / 1024.0;
    state.counters["live_KiB_at_100"] = live[1] / 1024.0;
    state.counters["live_KiB_at_200"] = live[2] / 1024.0;
    state.counters["growth_20_to_200_KiB"] = (live[2] - live[0]) / 1024.0;
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["frames"] = static_cast<double>(frames);
  }
}
BENCHMARK(BM_BattleSoak200Fights)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
