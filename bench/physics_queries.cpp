// The collision queries of one battle frame: two fighters (body and hurtbox
// each), stage walls, ten KI blasts in flight and two beams. Every blast
// casts its frame step as a ray, each fighter casts its lunge, and each beam
// runs its hit box and its look-ahead box. Blasts move every frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"
#include "game/engine_factory.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::LayerMask;
using engine::Vector2;

constexpr int kP1Body = 8, kP2Body = 9, kSkill = 10, kWall = 11;

struct BattleColliders {
  // The engine's own world, the one the game's colliders are in.
  BattleColliders(engine::Engine& engine, bool syncBeforeQuery)
      : physics(engine.Service<engine::PhysicsSystem>().world()) {
    physics.SetSyncBeforeQuery(syncBeforeQuery);
    auto box = [](const char* name, Vector2 at, Vector2 size, int layer, float angle = 0.0f) {
      auto object = engine::GameObject::Create(name);
      object->transform().localPosition = {at.x, at.y, 0.0f};
      object->transform().localRotationZ = angle;
      object->SetLayer(layer);
      auto collider = object->AddComponent<engine::BoxCollider2D>();
      collider->size = size;
      return collider;
    };
    for (int side = 0; side < 2; ++side) {
      const float x = side == 0 ? -300.0f : 300.0f;
      const int layer = side == 0 ? kP1Body : kP2Body;
      auto fighter = box("BODY", {x, 0}, {60, 120}, layer);
      fighters.push_back(fighter);
      auto hurt = box("HURTBOX", {0, 0}, {50, 110}, layer);
      hurt->transform().SetParent(&fighter->transform());
    }
    box("WallLeft", {-1000, 0}, {20, 2000}, kWall);
    box("WallRight", {1000, 0}, {20, 2000}, kWall);
    for (int i = 0; i < 10; ++i) {
      blasts.push_back(box("KiBlast", {-250.0f + 50.0f * static_cast<float>(i), 10.0f * static_cast<float>(i % 3)},
                           {16, 16}, kSkill));
    }
    beams.push_back(box("Beam", {-100, 20}, {400, 40}, kSkill));
    beams.push_back(box("Beam", {100, -20}, {400, 40}, kSkill, 3.0f));
  }

  // One frame's queries; returns what was hit so nothing is optimised away.
  int Frame() {
    int hits = 0;
    const LayerMask blastTargets = LayerMask::Of({kSkill, kP2Body, kWall});
    for (auto& blast : blasts) {
      engine::Transform& t = blast->transform();
      t.localPosition.x += 16.0f;
      if (t.localPosition.x > 900.0f) t.localPosition.x = -900.0f;
      hits += physics.RayCast(t.position().xy(), {1, 0}, 16.0f, {.mask = blastTargets, .ignore = blast.get()}) ? 1 : 0;
    }
    for (auto& fighter : fighters) {
      const Vector2 at = fighter->transform().position().xy();
      hits += physics.RayCast(at, {at.x < 0 ? 1.0f : -1.0f, 0}, 40.0f,
                              {.mask = LayerMask::Of({kP1Body, kP2Body}), .ignore = fighter.get()})
                  ? 1
                  : 0;
    }
    for (auto& beam : beams) {
      const Vector2 at = beam->transform().position().xy();
      hits += physics.OverlapBox(at, {400, 40}, beam->transform().rotationZ(),
                                 {.mask = LayerMask::Of({kSkill, kP2Body})}, overlap);
      hits += physics.OverlapBox(at + Vector2{1000, 0}, {2000, 40}, beam->transform().rotationZ(),
                                 {.mask = LayerMask::Of({kP2Body})}, overlap);
    }
    return hits;
  }

  engine::PhysicsWorld& physics;
  std::vector<engine::Ref<engine::BoxCollider2D>> fighters, blasts, beams;
  std::vector<engine::OverlapHit> overlap;
};

// An engine with only its physics system: the queries are measured without a frame around them.
engine::EngineSettings SettingsIn(const testsupport::TempFolder& folder) {
  engine::EngineSettings settings;
  settings.persistentDataPath = folder.path();
  settings.systems.Add<engine::PhysicsSystem>("physics");
  return settings;
}

// 12 ray casts and 4 box overlaps over 18 colliders, each query syncing first (the default).
void BM_BattleQueriesSyncEachQuery(benchmark::State& state) {
  engine::Log::SetEcho(false);
  testsupport::TempFolder folder;
  const auto made = fighter::MakeGameEngine(SettingsIn(folder));
  engine::Engine& engine = *made;
  BattleColliders scene(engine, true);
  for (auto _ : state) benchmark::DoNotOptimize(scene.Frame());
  state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(BM_BattleQueriesSyncEachQuery)->Unit(benchmark::kMicrosecond);

// The same frame with one Sync (the engine's collider-sync phase) and no sync per query.
void BM_BattleQueriesSyncOncePerFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  testsupport::TempFolder folder;
  const auto made = fighter::MakeGameEngine(SettingsIn(folder));
  engine::Engine& engine = *made;
  BattleColliders scene(engine, false);
  for (auto _ : state) {
    scene.physics.Sync();
    benchmark::DoNotOptimize(scene.Frame());
  }
  state.SetItemsProcessed(state.iterations() * 16);
}
BENCHMARK(BM_BattleQueriesSyncOncePerFrame)->Unit(benchmark::kMicrosecond);

// A full sync of the 18 colliders alone.
void BM_SyncBattleColliders(benchmark::State& state) {
  engine::Log::SetEcho(false);
  testsupport::TempFolder folder;
  const auto made = fighter::MakeGameEngine(SettingsIn(folder));
  engine::Engine& engine = *made;
  BattleColliders scene(engine, false);
  for (auto _ : state) scene.physics.Sync();
}
BENCHMARK(BM_SyncBattleColliders)->Unit(benchmark::kMicrosecond);

}  // namespace
