// Thirty live fight effects (auras, a beam, KI blasts, sparks, dust, smoke):
// a frame of their logic on the headless engine (flip books, drifts, the
// scrolling beam, the pool's timed despawns; bursts that end are spawned again
// from the pool, as a fight keeps doing), and the same frame drawn at 1280x720
// on the window's own device.

#include <benchmark/benchmark.h>

#include <string_view>
#include <utility>
#include <vector>

#include "battle/effects/effect_templates.h"
#include "drawn_output.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_device.h"
#include "game/engine_factory.h"
#include "tests/battle/effects/effect_showcase.h"
#include "tests/support/headless_engine.h"

namespace {

namespace et = fighter::effect_templates;

struct Slot {
  std::string_view path;
  engine::Vector3 at;
  engine::SpawnHandle spawn;
};

// The showcase's six, and 24 more spread over the stage.
class ThirtyEffects {
 public:
  explicit ThirtyEffects(bool draw) {
    engine::Log::SetEcho(false);
    settings_.persistentDataPath = data_.path();
    engine_ = fighter::MakeGameEngine(settings_);
    (void)fighter::bench::OpenOutput(draw ? fighter::bench::FightOutput::Window : fighter::bench::FightOutput::Logic);
    et::RegisterEffectTemplates();
    scene_ = effects_test::BuildShowcase();
    const std::pair<std::string_view, int> extra[] = {
        {et::kKiBlast, 4},       {et::kHitSparkSmall, 4}, {et::kBlockSpark, 3},   {et::kDustMove, 3},
        {et::kSmokeMove, 3},     {et::kDustJump, 2},      {et::kKiBlastFlash, 2}, {et::kCounterBurst, 1},
        {et::kAuraTransform, 1}, {et::kBeamAura, 1},
    };
    float x = -200.0f;
    for (const auto& [path, count] : extra) {
      for (int i = 0; i < count; ++i, x += 17.0f)
        slots_.push_back({path, {x, -60.0f + 8.0f * static_cast<float>(i % 4), 0.0f}, {}});
    }
    Keep();
  }

  [[nodiscard]] int live() const {
    int n = 6;  // aura, two ground pieces, beam, blast, spark
    for (const auto& slot : slots_) n += slot.spawn ? 1 : 0;
    return n;
  }

  void Step() {
    engine_->Step();
    Keep();
  }

 private:
  void Keep() {
    for (auto& slot : slots_) {
      if (!slot.spawn) slot.spawn = scene_.pool->Spawn(slot.path, slot.at, 0.0f);
    }
    if (!scene_.spark) scene_.spark = scene_.pool->Spawn(et::kHitSparkBig, effects_test::Showcase::kSpark, 0.0f);
  }

  testsupport::TempFolder data_;
  engine::EngineSettings settings_;
  std::unique_ptr<engine::Engine> engine_;
  effects_test::Showcase scene_;
  std::vector<Slot> slots_;
};

void BM_ThirtyEffectsLogic(benchmark::State& state) {
  ThirtyEffects effects(false);
  for (int i = 0; i < 30; ++i) effects.Step();
  for (auto _ : state) effects.Step();
  state.counters["live"] = effects.live();
}
BENCHMARK(BM_ThirtyEffectsLogic)->Unit(benchmark::kMicrosecond);

void BM_ThirtyEffectsDrawn1280x720(benchmark::State& state) {
  ThirtyEffects effects(true);
  for (int i = 0; i < 30; ++i) effects.Step();
  auto& render = engine::Engine::Current().Service<engine::RenderService>();
  render.DrawFrame();
  for (auto _ : state) render.DrawFrame();
  state.counters["live"] = effects.live();
}
BENCHMARK(BM_ThirtyEffectsDrawn1280x720)->Unit(benchmark::kMillisecond);

}  // namespace
