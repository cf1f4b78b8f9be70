/*
 * Drives a spawn pool inside a headless engine and checks how it reuses, enables, times out and
 * forgets its instances. The fixture registers one template whose factory counts its runs in
 * `built`, so a reused instance shows as an unchanged count. A probe on each instance appends its
 * enable and disable callbacks to the fixture's `events`, which the tests read back after spawns,
 * despawns and stretches of frames.
 */
#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/pool/spawn_pool.h"
#include "tests/support/headless_engine.h"

namespace {

// Records what happens to a pooled object.
struct Probe : engine::Component {
  explicit Probe(std::vector<std::string>* log) : events(log) {}
  std::vector<std::string>* events = nullptr;
  int ticks = 0;
  engine::RoutineHandle routine;
  void OnEnable() override {
    if (events) events->push_back("enable");
  }
  void OnDisable() override {
    if (events) events->push_back("disable");
  }
  // Has no end of its own, so a count that stops rising means the routine was ended from outside.
  engine::Routine Tick() {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame();
    }
  }
};

class PoolTest : public testsupport::HeadlessEngineTest {
 protected:
  PoolTest() {
    pool = engine::SpawnPool::Create("InGameEffect");
    pool->AddTemplate("Spark", [this](engine::Transform* parent) {
      auto object = engine::GameObject::Create("Spark", parent);
      object->AddComponent<Probe>(&events);
      ++built;
      return object;
    });
  }
  // The probes write into `events` as the engine ends their objects.
  ~PoolTest() override { engine().Shutdown(); }
  engine::Ref<engine::SpawnPool> pool;
  std::vector<std::string> events;
  int built = 0;
};

TEST_F(PoolTest, FoundByNameAndReusesDespawnedInstances) {
  EXPECT_EQ(engine::SpawnPool::Find("InGameEffect"), pool);
  EXPECT_FALSE(engine::SpawnPool::Find("Nothing"));
  EXPECT_EQ(pool->Preload("Spark", 2), 2);
  EXPECT_EQ(pool->DespawnedCount("Spark"), 2);

  auto parent = engine::GameObject::Create("Parent");
  auto first = pool->Spawn("Spark", &parent->transform());
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->activeInHierarchy());
  EXPECT_EQ(first->transform().parent(), &parent->transform());
  EXPECT_TRUE(pool->IsSpawned(*first));
  auto second = pool->Spawn("Spark");
  auto third = pool->Spawn("Spark");
  // The two preloaded instances serve the first two spawns; the third finds none ready and runs
  // the factory, 2 + 1 = 3.
  EXPECT_EQ(built, 3);
  EXPECT_EQ(pool->SpawnedCount("Spark"), 3);

  EXPECT_TRUE(pool->Despawn(*second));
  EXPECT_FALSE(second->activeSelf());
  EXPECT_FALSE(pool->IsSpawned(*second));
  EXPECT_FALSE(pool->Despawn(*second));  // twice: nothing
  // The second instance is the only despawned one, so this spawn has to return it and build
  // nothing.
  EXPECT_EQ(pool->Spawn("Spark"), second);
  EXPECT_EQ(built, 3);

  EXPECT_FALSE(pool->Spawn("Unknown"));
  EXPECT_TRUE(LogContains("[Pool] InGameEffect has no template Unknown"));
  EXPECT_FALSE(pool->Despawn(*parent));
}

TEST_F(PoolTest, SpawnEnablesBeforeReturnAndDespawnEndsRoutines) {
  auto spark = pool->Spawn("Spark");
  // No frame has run since the spawn, so the callback came from within Spawn itself.
  EXPECT_EQ(events, (std::vector<std::string>{"enable"}));
  auto probe = spark->GetComponent<Probe>();
  probe->routine = probe->StartCoroutine(probe->Tick());
  RunFrames(2);
  pool->Despawn(*spark);
  EXPECT_FALSE(probe->routine.IsRunning());
  // Read after the despawn: a routine still alive would raise the count during the next three
  // frames.
  const int ticks = probe->ticks;
  RunFrames(3);
  EXPECT_EQ(probe->ticks, ticks);
  EXPECT_EQ(events.back(), "disable");
  pool->Spawn("Spark");
  EXPECT_EQ(events.back(), "enable");
}

TEST_F(PoolTest, DelayedDespawnBelongsToItsSpawn) {
  // 0.2 s = 6 frames of game time.
  auto spark = pool->Spawn("Spark");
  pool->Despawn(*spark, 0.2f);
  RunFrames(5);
  EXPECT_TRUE(pool->IsSpawned(*spark));
  RunFrames(1);
  EXPECT_FALSE(pool->IsSpawned(*spark));

  // An earlier despawn and a new spawn of the same object cancel the old delay.
  auto again = pool->Spawn("Spark");
  ASSERT_EQ(again, spark);
  pool->Despawn(*again, 0.2f);
  RunFrames(2);
  pool->Despawn(*again);
  EXPECT_EQ(pool->Spawn("Spark"), spark);
  // Two of the old delay's six frames had passed, so it would run out four frames into these ten
  // if it still held.
  RunFrames(10);
  EXPECT_TRUE(pool->IsSpawned(*spark));
}

TEST_F(PoolTest, DestroyedInstancesAndPoolsAreForgotten) {
  auto spark = pool->Spawn("Spark");
  engine::GameObject::DestroyImmediate(spark);
  // Nobody called Despawn: destroying the object has to be enough to take it off the count.
  EXPECT_EQ(pool->SpawnedCount("Spark"), 0);
  auto fresh = pool->Spawn("Spark");
  EXPECT_TRUE(fresh);
  // The destroyed instance cannot be reused, so the factory runs a second time.
  EXPECT_EQ(built, 2);
  engine::GameObject::DestroyImmediate(pool->gameObject().self());
  EXPECT_FALSE(engine::SpawnPool::Find("InGameEffect"));
}

}  // namespace
