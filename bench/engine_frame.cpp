// One headless frame of a world of 1,000 objects, each with one updating
// component. Logic only: nothing is drawn, as in a headless run.

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/render_service.h"
#include "game/engine_factory.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0.0f;
  void Update() override {
    angle += 90.0f * engine::Time::deltaTime();
    transform().localRotationZ = angle;
  }
};

void BM_HeadlessFrameWithThousandObjects(benchmark::State& state) {
  engine::Log::SetEcho(false);
  const auto made = fighter::MakeGameEngine({});
  engine::Engine& engine = *made;
  engine::RenderService::Current().SetDrawEveryFrame(false);
  const int objects = static_cast<int>(state.range(0));
  for (int i = 0; i < objects; ++i) engine::GameObject::Create("spinner")->AddComponent<Spinner>();
  engine.Step();  // Start runs once
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(BM_HeadlessFrameWithThousandObjects)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
