// One logic frame of a fight: the scripted player's step, the computer's
// cycle with its AI thinking, and the arena's hit rule, on the harness of
// tests/support/ai_fight.h (no scene, no drawing). Fights are restarted
// with the next seed when they end, so every frame is a frame of a live fight.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/engine_factory.h"
#include "tests/battle/support/duel.h"
#include "tests/support/ai_fight.h"

namespace {

void BM_BattleFrameWithAI(benchmark::State& state) {
  engine::Log::SetEcho(false);
  const auto made = fighter::MakeGameEngine({});
  const auto rows = testsupport::ShippedAIRows();
  if (rows.empty()) {
    state.SkipWithError("no AI table");
    return;
  }
  const fighter::ConfigAIRecord& row = rows[static_cast<std::size_t>(state.range(0)) % rows.size()];
  std::uint32_t seed = 1;
  engine::Random::InitState(seed);
  auto fight = std::make_unique<testsupport::AIFight>(row, testsupport::TestLevel(300));
  for (auto _ : state) {
    if (fight->Over()) {
      state.PauseTiming();
      engine::Random::InitState(++seed);
      fight = std::make_unique<testsupport::AIFight>(row, testsupport::TestLevel(300));
      state.ResumeTiming();
    }
    fight->Frame();
  }
  state.SetItemsProcessed(state.iterations());
}
// Arg: the table row (0 = the first EASY row, 6 = the first HELL row).
BENCHMARK(BM_BattleFrameWithAI)->Arg(0)->Arg(6)->Unit(benchmark::kNanosecond);

}  // namespace
