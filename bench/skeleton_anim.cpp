// Posing and drawing two fighters: the shipped humanoid (47 slots), one
// walking in the red skin, one attacking in the blue, 300 px tall, drawn as
// coloured triangles at 1280x720 on the window's own device, on one core.
// An empty frame (clear and present only) is the baseline to subtract.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "drawn_output.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/anim/skeleton_drawer.h"
#include "engine/anim/skeleton_instance.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_device.h"
#include "game/engine_factory.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

void BM_PoseTwoFighters(benchmark::State& state) {
  std::array<engine::anim::SkeletonInstance, 2> fighters;
  for (auto& fighter : fighters) {
    if (!fighter.Load("Skeletons/humanoid")) {
      state.SkipWithError("no humanoid skeleton");
      return;
    }
  }
  fighters[0].state().SetAnimation("walk", true);
  fighters[1].state().SetAnimation("attack", true);
  for (auto _ : state) {
    for (auto& fighter : fighters) fighter.Tick(kFrame);
    benchmark::DoNotOptimize(fighters[1].skeleton().worldTransform(5));
  }
}
BENCHMARK(BM_PoseTwoFighters)->Unit(benchmark::kMicrosecond);

// The figures' triangles alone, straight to the device (no clear, no present).
void BM_DrawTwoFightersOnly(benchmark::State& state) {
  engine::Log::SetEcho(false);
  const auto made = fighter::MakeGameEngine({});
  engine::render::SdlDevice* device = fighter::bench::OpenOutput(fighter::bench::FightOutput::Window);
  std::array<engine::anim::SkeletonInstance, 2> fighters;
  std::array<engine::anim::SkeletonDrawer, 2> drawers;
  const char* skins[2] = {"red", "blue"};
  for (int i = 0; i < 2; ++i) {
    if (device == nullptr || !fighters[i].Load("Skeletons/humanoid") || !fighters[i].skeleton().SetSkin(skins[i])) {
      state.SkipWithError("no device or no humanoid skeleton");
      return;
    }
    fighters[i].state().SetAnimation(i == 0 ? "walk" : "attack", true);
    fighters[i].Tick(0.1f);
  }
  // 1.3 px per skeleton unit (300 px tall), feet at y 560, facing each other.
  const engine::anim::Affine places[2] = {{1.3f, 0.0f, 0.0f, -1.3f, 496.0f, 560.0f},
                                          {-1.3f, 0.0f, 0.0f, -1.3f, 784.0f, 560.0f}};
  device->BeginFrame({0.0f, 0.0f, 0.0f, 1.0f});
  for (auto _ : state) {
    for (int i = 0; i < 2; ++i) drawers[i].Draw(*device, fighters[i].skeleton(), places[i], {1, 1, 1, 1});
  }
  state.counters["triangles"] = drawers[0].triangles() + drawers[1].triangles();
  state.counters["calls"] = drawers[0].drawCalls() + drawers[1].drawCalls();
}
BENCHMARK(BM_DrawTwoFightersOnly)->Unit(benchmark::kMillisecond);

// An engine drawing on the window's device; `fighters` humanoids stand a few units apart.
class FightScene {
 public:
  explicit FightScene(int fighters) {
    engine::Log::SetEcho(false);
    engine_ = fighter::MakeGameEngine({});
    (void)fighter::bench::OpenOutput(fighter::bench::FightOutput::Window);
    auto camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->orthographicSize = 5.0f;  // 72 px per unit
    const char* skins[2] = {"red", "blue"};
    const char* animations[2] = {"walk", "attack"};
    for (int i = 0; i < fighters; ++i) {
      auto figure = engine::GameObject::Create("Fighter")->AddComponent<engine::anim::SkeletonAnimation>();
      ok_ = ok_ && figure->Load("Skeletons/humanoid", skins[i % 2]);
      if (!ok_) return;
      figure->scale = 0.018f;  // 235 units tall: about 300 px
      figure->transform().localPosition = {i % 2 == 0 ? -2.0f : 2.0f, -2.0f, 0.0f};
      figure->transform().localScale = {i % 2 == 0 ? 1.0f : -1.0f, 1.0f, 1.0f};  // facing each other
      figure->state().SetAnimation(animations[i % 2], true);
    }
    system().Tick(0.1f);
  }
  [[nodiscard]] bool ok() const { return ok_; }
  [[nodiscard]] engine::RenderService& render() { return engine::Engine::Current().Service<engine::RenderService>(); }
  [[nodiscard]] engine::anim::SkeletonRegistry& system() {
    return engine_->Service<engine::anim::AnimationSystem>().skeletons();
  }

 private:
  std::unique_ptr<engine::Engine> engine_;
  bool ok_ = true;
};

void DrawFrames(benchmark::State& state, int fighters, bool pose) {
  FightScene scene(fighters);
  if (!scene.ok()) {
    state.SkipWithError("no humanoid skeleton");
    return;
  }
  scene.render().DrawFrame();
  for (auto _ : state) {
    if (pose) scene.system().Tick(kFrame);
    scene.render().DrawFrame();
  }
}

void BM_EmptyFrame(benchmark::State& state) { DrawFrames(state, 0, false); }
void BM_DrawTwoFighters(benchmark::State& state) { DrawFrames(state, 2, false); }
void BM_PoseAndDrawTwoFighters(benchmark::State& state) { DrawFrames(state, 2, true); }

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTwoFighters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PoseAndDrawTwoFighters)->Unit(benchmark::kMillisecond);

}  // namespace
