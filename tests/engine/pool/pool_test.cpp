/*
 * Exercises a pool that parks despawned objects as inactive children and hands them out again,
 * with handles that name one spawn rather than one object. Each spawn raises the instance's
 * generation, so a handle to an earlier spawn goes stale although the object lives on. The
 * fixture's builder puts a probe on each object; the probes write to a shared event log and
 * "built" counts the objects made, which together show reuse and the order of notifications.
 * Delays are measured by running frames of 1/30 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/pool/spawn_pool.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::SpawnHandle;

// Records what happens to a pooled object, pool notifications included.
struct Probe : engine::Component, engine::PoolListener {
  explicit Probe(std::vector<std::string>* log) : events(log) {}
  std::vector<std::string>* events = nullptr;
  int ticks = 0;
  engine::RoutineHandle routine;
  // Optional hooks through which a test acts from inside a notification; when empty, the probe
  // just records.
  std::function<void(engine::SpawnPool&, const SpawnHandle&)> onSpawned;
  std::function<void(engine::SpawnPool&)> onDespawned;
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void OnSpawned(engine::SpawnPool& pool, const SpawnHandle& spawn) override {
    Note("spawned " + std::to_string(spawn.generation()));
    if (onSpawned) onSpawned(pool, spawn);
  }
  void OnDespawned(engine::SpawnPool& pool) override {
    Note("despawned");
    if (onDespawned) onDespawned(pool);
  }
  void Note(const std::string& what) {
    if (events) events->push_back(gameObject().name() + ": " + what);
  }
  engine::Routine Tick() {
    // Loops without end, so "ticks" stops growing only when the routine is stopped from outside,
    // as despawning does.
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
    pool->AddTemplate("Spark", [this](engine::Transform* parent) { return Build("Spark", parent); });
  }
  // The probes write into `events` as the engine ends their objects.
  ~PoolTest() override { engine().Shutdown(); }

  engine::Ref<engine::GameObject> Build(const std::string& name, engine::Transform* parent) {
    auto object = engine::GameObject::Create(name, parent);
    object->AddComponent<Probe>(&events);
    ++built;
    return object;
  }
  static Probe& ProbeOf(const SpawnHandle& spawn) { return *spawn->GetComponent<Probe>(); }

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
  // Two were preloaded, so the first two spawns reuse those and the third builds one more.
  EXPECT_EQ(built, 3);
  EXPECT_EQ(pool->SpawnedCount("Spark"), 3);

  // The object is taken out of the handle beforehand, because a handle gives no object once its
  // spawn has ended.
  auto secondObject = second.object();
  EXPECT_TRUE(pool->Despawn(second));
  EXPECT_FALSE(secondObject->activeSelf());
  EXPECT_EQ(secondObject->transform().parent(), &pool->transform());
  EXPECT_FALSE(pool->IsSpawned(*secondObject));
  EXPECT_FALSE(pool->Despawn(second));  // twice: nothing
  EXPECT_EQ(pool->Spawn("Spark").object(), secondObject);
  EXPECT_EQ(built, 3);

  EXPECT_FALSE(pool->Spawn("Unknown"));
  EXPECT_TRUE(LogContains("[Pool] InGameEffect has no template Unknown"));
  EXPECT_FALSE(pool->Despawn(*parent));
  // A newer pool of the same name is the one found.
  auto newer = engine::SpawnPool::Create("InGameEffect");
  EXPECT_EQ(engine::SpawnPool::Find("InGameEffect"), newer);
  EXPECT_TRUE(LogContains("A second pool named InGameEffect replaces the first"));
  (void)third;
}

TEST_F(PoolTest, SubPoolsAreKeyedByTemplatePathNotObjectName) {
  // Two templates whose objects share the display name "Spark".
  pool->AddTemplate("Effects/Red/Spark", [this](engine::Transform* p) { return Build("Spark", p); });
  pool->AddTemplate("Effects/Blue/Spark", [this](engine::Transform* p) { return Build("Spark", p); });
  EXPECT_FALSE(pool->HasSubPool("Effects/Red/Spark"));

  struct Case {
    const char* key;
    int preload;
    bool made;
    int parked;  // inactive instances of that key afterwards
  };
  const std::vector<Case> cases{
      {"Effects/Red/Spark", 3, true, 3},   {"Effects/Blue/Spark", 1, true, 1},
      {"Effects/Red/Spark", 5, false, 3},  // a second registration keeps the first and its preload
      {"Effects/Blue/Spark", 0, false, 1}, {"Effects/None/Spark", 2, false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(pool->AddSubPool(c.key, c.preload), c.made) << c.key << " " << c.preload;
    // Whether or not this call made it, the sub-pool exists if instances are parked under the key;
    // the one false case is the unknown template, with made false and parked 0.
    EXPECT_EQ(pool->HasSubPool(c.key), c.made || c.parked > 0) << c.key;
    EXPECT_EQ(pool->DespawnedCount(c.key), c.parked) << c.key;
  }
  EXPECT_TRUE(LogContains("[Pool] InGameEffect has no template Effects/None/Spark"));
  // 3 red and 1 blue; the refused calls built nothing, and the two spawns below use parked
  // instances, so the count stays at 4.
  EXPECT_EQ(built, 4);

  auto red = pool->Spawn("Effects/Red/Spark");
  auto blue = pool->Spawn("Effects/Blue/Spark");
  EXPECT_EQ(pool->SpawnedCount("Effects/Red/Spark"), 1);
  EXPECT_EQ(pool->DespawnedCount("Effects/Blue/Spark"), 0);
  EXPECT_NE(red.object(), blue.object());
  EXPECT_EQ(built, 4);
  // A first spawn makes the sub-pool too.
  EXPECT_FALSE(pool->HasSubPool("Spark"));
  pool->Spawn("Spark");
  EXPECT_TRUE(pool->HasSubPool("Spark"));
}

TEST_F(PoolTest, StaleHandlesDoNothing) {
  struct Case {
    const char* what;
    std::function<SpawnHandle(SpawnHandle)> makeStale;  // returns the spawn that must survive, if any
  };
  const std::vector<Case> cases{
      {"despawned",
       [&](SpawnHandle h) {
         pool->Despawn(h);
         return SpawnHandle();
       }},
      {"despawned and spawned again",
       [&](SpawnHandle h) {
         pool->Despawn(h);
         auto again = pool->Spawn("Spark");
         EXPECT_EQ(again.object(), pool->CurrentSpawn(*again).object());
         EXPECT_GT(again.generation(), h.generation());
         return again;
       }},
      {"despawned by its object, spawned again",
       [&](SpawnHandle h) {
         // The object form ends the current spawn without being given its handle, and that handle
         // must go stale all the same.
         pool->Despawn(*h);
         return pool->Spawn("Spark");
       }},
      {"destroyed",
       [&](SpawnHandle h) {
         engine::GameObject::DestroyImmediate(h.object());
         return SpawnHandle();
       }},
  };
  for (const auto& c : cases) {
    const SpawnHandle spawn = pool->Spawn("Spark");
    ASSERT_TRUE(spawn.IsSpawned()) << c.what;
    const SpawnHandle copy = spawn;
    EXPECT_TRUE(copy == spawn) << c.what;
    const SpawnHandle survivor = c.makeStale(spawn);
    EXPECT_FALSE(spawn.IsSpawned()) << c.what;
    EXPECT_FALSE(spawn.object()) << c.what;
    EXPECT_EQ(spawn.get(), nullptr) << c.what;
    EXPECT_FALSE(pool->Despawn(spawn)) << c.what;
    EXPECT_FALSE(pool->Despawn(spawn, 0.1f)) << c.what;
    // Five frames are longer than the 0.1 s asked for above, which is 3 frames, so a delay wrongly
    // recorded through the stale handle would have hit the survivor by now.
    RunFrames(5);
    if (survivor) {
      EXPECT_FALSE(survivor == spawn) << c.what;
      EXPECT_TRUE(survivor.IsSpawned()) << c.what << ": the later spawn was removed";
      pool->Despawn(survivor);
    }
  }
  EXPECT_FALSE(SpawnHandle().IsSpawned());
  EXPECT_FALSE(pool->Despawn(SpawnHandle()));

  // Another pool's handle is not this pool's to end; a pool's end makes its handles stale.
  auto other = engine::SpawnPool::Create("Other");
  other->AddTemplate("Spark", [this](engine::Transform* p) { return Build("Spark", p); });
  // Placed under this pool's transform and not its own pool's, so destroying "other" below leaves
  // the object alive while its handle still goes stale.
  auto foreign = other->Spawn("Spark", &pool->transform());
  EXPECT_FALSE(pool->Despawn(foreign));
  EXPECT_TRUE(foreign.IsSpawned());
  auto parked = other->Spawn("Spark");
  const auto foreignObject = foreign.object();
  engine::GameObject::DestroyImmediate(other->gameObject().self());
  EXPECT_FALSE(parked.IsSpawned());
  EXPECT_TRUE(foreignObject) << "spawned elsewhere, it outlives its pool";
  EXPECT_FALSE(foreign.IsSpawned());
}

TEST_F(PoolTest, DelayedDespawnCountsScaledTimeForItsOwnSpawn) {
  struct Case {
    const char* what;
    float seconds;
    double timeScale;
    int framesStillSpawned;  // frames after which it is still there; one more and it is gone (-1: never goes)
  };
  // Frames of 1/30 s: 0.2 s is 6 frames; at half speed 12.
  const std::vector<Case> cases{
      {"0.2 s", 0.2f, 1.0, 5},
      {"0.2 s at half speed", 0.2f, 0.5, 11},
      {"one frame", 1.0f / 30.0f, 1.0, 0},
      {"time stopped", 0.1f, 0.0, -1},
  };
  for (const auto& c : cases) {
    // Half speed adds 1/60 s of game time per frame, so 0.2 s takes 12 frames: present after 11,
    // gone after one more. At scale 0 no time passes, and the spawn is still there after 31.
    engine::Time::SetTimeScale(static_cast<float>(c.timeScale));
    auto spark = pool->Spawn("Spark");
    ASSERT_TRUE(pool->Despawn(spark, c.seconds)) << c.what;
    const int frames = c.framesStillSpawned < 0 ? 30 : c.framesStillSpawned;
    RunFrames(frames);
    EXPECT_TRUE(spark.IsSpawned()) << c.what;
    RunFrames(1);
    EXPECT_EQ(spark.IsSpawned(), c.framesStillSpawned < 0) << c.what;
    // Ends the spawn that a stopped clock left behind; where the delay already ended it, this does
    // nothing. Either way no pending delay may remain.
    pool->Despawn(spark);
    EXPECT_EQ(pool->PendingDespawnCount(), 0) << c.what;
  }
  engine::Time::SetTimeScale(1.0f);

  auto now = pool->Spawn("Spark");
  EXPECT_TRUE(pool->Despawn(now, 0.0f));
  EXPECT_FALSE(now.IsSpawned());
}

TEST_F(PoolTest, AnEndedSpawnsDelayNeverRemovesALaterSpawn) {
  auto first = pool->Spawn("Spark");
  const auto instance = first.object();
  pool->Despawn(first, 0.2f);
  // 0.1 s is 3 frames and 0.2 s is 6, so the spawn is present after 2 and gone after 3. A delay
  // asked for later can bring the end forward.
  pool->Despawn(first, 0.1f);  // the earlier of two delays wins
  RunFrames(2);
  EXPECT_TRUE(first.IsSpawned());
  RunFrames(1);
  EXPECT_FALSE(first.IsSpawned());

  auto second = pool->Spawn("Spark");
  ASSERT_EQ(second.object(), instance);
  pool->Despawn(second, 0.2f);
  RunFrames(2);
  // Four of the six frames are still to go. If the delay were tied to the object, it would strike
  // the third spawn within the 10 frames below, since that spawn uses the same instance.
  pool->Despawn(second);  // ended early: its delay is cancelled
  auto third = pool->Spawn("Spark");
  ASSERT_EQ(third.object(), instance);
  RunFrames(10);
  EXPECT_TRUE(third.IsSpawned());
  EXPECT_EQ(built, 1);
}

TEST_F(PoolTest, SpawnAndDespawnAreHeardInOrder) {
  auto spark = pool->Spawn("Spark");
  EXPECT_EQ(events, (std::vector<std::string>{"Spark: enable", "Spark: spawned 1"}));
  // This reference stays good after the despawn, because the object is parked and not destroyed.
  auto& probe = ProbeOf(spark);
  probe.routine = probe.StartCoroutine(probe.Tick());
  RunFrames(2);
  events.clear();
  pool->Despawn(spark);
  // The notice comes before the object is switched off; on spawning, enable comes first and the
  // notice second.
  EXPECT_EQ(events, (std::vector<std::string>{"Spark: despawned", "Spark: disable"}));
  EXPECT_FALSE(probe.routine.IsRunning());
  const int ticks = probe.ticks;
  RunFrames(3);
  EXPECT_EQ(probe.ticks, ticks);
  events.clear();
  pool->Spawn("Spark");
  EXPECT_EQ(events, (std::vector<std::string>{"Spark: enable", "Spark: spawned 2"}));
}

TEST_F(PoolTest, ListenersMayDespawnAndSpawnFromTheirNotifications) {
  pool->AddTemplate("Blast", [this](engine::Transform* parent) {
    auto object = Build("Blast", parent);
    auto child = engine::GameObject::Create("Trail", &object->transform());
    child->AddComponent<Probe>(&events);
    return object;
  });
  auto blast = pool->Spawn("Blast");
  auto& probe = ProbeOf(blast);
  const auto blastObject = blast.object();
  SpawnHandle spark;
  // Like a blast that leaves a spark where it ended, and despawns itself again (which must do nothing).
  probe.onDespawned = [&](engine::SpawnPool& p) {
    // The handle is already stale when the notice runs, and the object is not yet free for reuse,
    // so the Spawn below builds a second instance. That one has its own probe with no hook, which
    // keeps this from recursing.
    EXPECT_FALSE(blast.IsSpawned());
    EXPECT_FALSE(p.Despawn(*blastObject));
    spark = p.Spawn("Blast");
  };
  // Clears the entries from spawning, so that the first event left is the root's despawn notice.
  events.clear();
  pool->Despawn(blast);
  EXPECT_TRUE(spark.IsSpawned());
  EXPECT_NE(spark.object(), blastObject) << "an instance being despawned is not handed out";
  EXPECT_FALSE(blastObject->activeSelf());
  // The child heard it too, after the instance's root.
  EXPECT_EQ(events.front(), "Blast: despawned");
  EXPECT_NE(std::find(events.begin(), events.end(), "Trail: despawned"), events.end());

  // An OnSpawned that binds a delayed despawn to its spawn (a self-destructing effect).
  probe.onDespawned = nullptr;
  probe.onSpawned = [](engine::SpawnPool& p, const SpawnHandle& s) { p.Despawn(s, 0.1f); };
  auto timed = pool->Spawn("Blast");
  // The second blast is still out, so the one parked instance is the original, whose probe holds
  // the hook.
  ASSERT_EQ(timed.object(), blastObject);
  RunFrames(3);
  EXPECT_FALSE(timed.IsSpawned());
}

TEST_F(PoolTest, SpawnPlacesTheInstanceBeforeItWakes) {
  auto parent = engine::GameObject::Create("Parent");
  parent->transform().localPosition = {10, 0, 0};
  // The coordinates are world ones: under a parent at x = 10 the local x has to be 20. Taken as
  // local, 30 would come out as 40.
  auto spark = pool->Spawn("Spark", {30, 40, 0}, 90.0f, &parent->transform());
  EXPECT_EQ(spark->transform().parent(), &parent->transform());
  EXPECT_NEAR(spark->transform().position().x, 30.0f, 1e-4f);
  EXPECT_NEAR(spark->transform().position().y, 40.0f, 1e-4f);
  EXPECT_NEAR(spark->transform().rotationZ(), 90.0f, 1e-4f);
}

TEST_F(PoolTest, DestroyedInstancesAndPoolsAreForgotten) {
  auto spark = pool->Spawn("Spark");
  // Destroyed without going through the pool, which has to drop it from its count and build a new
  // one, so "built" reaches 2.
  engine::GameObject::DestroyImmediate(spark.object());
  EXPECT_EQ(pool->SpawnedCount("Spark"), 0);
  auto fresh = pool->Spawn("Spark");
  EXPECT_TRUE(fresh);
  EXPECT_EQ(built, 2);
  engine::GameObject::DestroyImmediate(pool->gameObject().self());
  EXPECT_FALSE(engine::SpawnPool::Find("InGameEffect"));
  EXPECT_FALSE(fresh.IsSpawned());
}

}  // namespace
