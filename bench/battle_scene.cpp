// One frame of the battle scene (stage with its parallax layers, the two
// stand-in bodies, the camera rig following them, the HUD with both panels,
// the battle's views), as headless logic and as drawn at 1280x720 on the
// window's own device. Each frame the opponent walks, both panels change and
// every 20th frame a short shake starts, so the camera, the trailing HP bar
// and the shake all do their work.

#include <benchmark/benchmark.h>

#include <memory>

#include "battle/stage/stage_loader.h"
#include "drawn_output.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/image_store.h"
#include "engine/render/render_service.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_device.h"
#include "game/engine_factory.h"
#include "game/scenes/battle_hud_builder.h"
#include "game/scenes/battle_scene_builder.h"

namespace {

class BattleRun {
 public:
  explicit BattleRun(bool draw, bool bodies = true) {
    engine::Log::SetEcho(false);
    engine_ = fighter::MakeGameEngine({});  // with the animation and physics systems
    (void)fighter::bench::OpenOutput(draw ? fighter::bench::FightOutput::Window : fighter::bench::FightOutput::Logic);
    fighter::RegisterStageTemplates();
    fighter::BuildBattleViews();
    auto built = fighter::BuildBattleParts("jungle", "kaze", "ronin");
    if (!built) {
      engine::Log::Error(built.error());
      return;
    }
    parts_ = built.value();
    if (!bodies) {
      // Bare transforms in place of the skeletons: the scene's own cost.
      for (auto* body : {parts_.p1.get(), parts_.p2.get()}) {
        if (auto figure = body->GetComponent<engine::Renderer>()) engine::GameObject::DestroyComponent(figure.get());
      }
    }
    for (int i = 0; i < 10; ++i) engine_->Step();  // views up, pictures and fonts loaded
  }
  ~BattleRun() {
    engine_.reset();
    engine::render::ImageStore::Shared().Clear();
  }
  BattleRun(const BattleRun&) = delete;
  BattleRun& operator=(const BattleRun&) = delete;

  [[nodiscard]] bool ok() const { return static_cast<bool>(parts_.stage); }

  void Frame() {
    ++frame_;
    const float x = 90.0f + static_cast<float>(frame_ % 120) * 2.0f;
    parts_.p2->transform().SetPosition({x, 0.0f, 0.0f});
    parts_.hud->p1Hub->SetHp(1.0f - static_cast<float>(frame_ % 100) * 0.01f);
    parts_.hud->p2Hub->SetKi(static_cast<float>(frame_ % 101));
    if (frame_ % 20 == 0) parts_.camera->ShakeShort();
    engine_->Step();
  }

 private:
  std::unique_ptr<engine::Engine> engine_;
  fighter::BattleSceneParts parts_;
  long frame_ = 0;
};

void BM_BattleSceneLogicFrame(benchmark::State& state) {
  BattleRun run(false);
  if (!run.ok()) state.SkipWithError("the battle was not built");
  for (auto _ : state) run.Frame();
}
BENCHMARK(BM_BattleSceneLogicFrame)->Unit(benchmark::kMicrosecond);

void BM_BattleSceneLogicFrameWithoutBodies(benchmark::State& state) {
  BattleRun run(false, false);
  if (!run.ok()) state.SkipWithError("the battle was not built");
  for (auto _ : state) run.Frame();
}
BENCHMARK(BM_BattleSceneLogicFrameWithoutBodies)->Unit(benchmark::kMicrosecond);

void BM_BattleSceneRenderedFrame(benchmark::State& state) {
  BattleRun run(true);
  if (!run.ok()) state.SkipWithError("the battle was not built");
  for (auto _ : state) run.Frame();
}
BENCHMARK(BM_BattleSceneRenderedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
