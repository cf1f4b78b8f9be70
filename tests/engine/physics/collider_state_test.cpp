/*
 * Checks when physics queries see a collider: while it is switched off, after it has moved or
 * changed shape, and across its creation and destruction. Queries work on data that Sync copies
 * from the scene. By default they sync first, and with SetSyncBeforeQuery(false) the caller has to
 * do it, so several tests run in both modes. Most rays start at the origin and point right, which
 * makes the expected distance the left edge of the box.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/engine/physics/physics_test_scene.h"

namespace {

using engine::BoxCollider2D;
using ColliderState = testsupport::PhysicsTest;

TEST_F(ColliderState, WhatIsSwitchedOffIsNeverHitAndComesBack) {
  struct Case {
    const char* what;
    // off and on must undo each other exactly, because one box is shared by all cases and both
    // modes.
    std::function<void(BoxCollider2D&)> off;
    std::function<void(BoxCollider2D&)> on;
    // Passed to both queries; the trigger and layer cases only have an effect through it.
    engine::QueryFilter filter;
  };
  const std::vector<Case> cases{
      {"collider disabled",
       [](BoxCollider2D& c) { c.SetEnabled(false); },
       [](BoxCollider2D& c) { c.SetEnabled(true); },
       {}},
      {"object inactive",
       [](BoxCollider2D& c) { c.gameObject().SetActive(false); },
       [](BoxCollider2D& c) { c.gameObject().SetActive(true); },
       {}},
      {"parent inactive",
       [](BoxCollider2D& c) { c.transform().parent()->gameObject().SetActive(false); },
       [](BoxCollider2D& c) { c.transform().parent()->gameObject().SetActive(true); },
       {}},
      {"no width", [](BoxCollider2D& c) { c.size.x = 0; }, [](BoxCollider2D& c) { c.size.x = 20; }, {}},
      {"scaled flat",
       [](BoxCollider2D& c) { c.transform().localScale.y = 0; },
       [](BoxCollider2D& c) { c.transform().localScale.y = 1; },
       {}},
      {"trigger, triggers left out",
       [](BoxCollider2D& c) { c.isTrigger = true; },
       [](BoxCollider2D& c) { c.isTrigger = false; },
       {.hitTriggers = false}},
      {"moved to a layer outside the mask",
       [](BoxCollider2D& c) { c.gameObject().SetLayer(3); },
       [](BoxCollider2D& c) { c.gameObject().SetLayer(2); },
       {.mask = engine::LayerMask::Of(2)}},
  };
  auto parent = engine::GameObject::Create("Parent");
  // The parent exists for the case that deactivates it, and layer 2 matches the mask in the last
  // case.
  auto box = Box({.name = "Box", .position = {100, 0}, .layer = 2, .parent = &parent->transform()});
  for (bool syncBeforeQuery : {true, false}) {
    physics.SetSyncBeforeQuery(syncBeforeQuery);
    for (const auto& c : cases) {
      // Brings the world up to date with the box switched on, so the query has to notice the
      // change rather than start from an empty world.
      physics.Sync();
      c.off(*box);
      // In manual mode the change is handed over here; in the other mode the query does it.
      if (!syncBeforeQuery) physics.Sync();
      EXPECT_FALSE(physics.RayCast({0, 0}, {1, 0}, 500, c.filter)) << c.what;
      EXPECT_TRUE(physics.OverlapBox({100, 0}, {50, 50}, 0, c.filter).empty()) << c.what;
      c.on(*box);
      if (!syncBeforeQuery) physics.Sync();
      EXPECT_TRUE(physics.RayCast({0, 0}, {1, 0}, 500, c.filter)) << c.what << " back on";
      EXPECT_EQ(physics.OverlapBox({100, 0}, {50, 50}, 0, c.filter).size(), 1u) << c.what << " back on";
    }
  }
  // A trigger is hit by default.
  box->isTrigger = true;
  EXPECT_TRUE(physics.RayCast({0, 0}, {1, 0}, 500));
}

TEST_F(ColliderState, DisabledSinceTheLastSyncIsNotHitEvenWithoutSyncing) {
  physics.SetSyncBeforeQuery(false);
  auto box = Box({.name = "Box", .position = {100, 0}});
  physics.Sync();
  box->SetEnabled(false);
  // No Sync since the change: the enabled flag is checked at query time, not taken from the synced
  // data.
  EXPECT_FALSE(physics.RayCast({0, 0}, {1, 0}, 500));
  box->gameObject().SetActive(false);
  // The collider is enabled again but its object is inactive, so this tests the second condition
  // on its own.
  box->SetEnabled(true);
  EXPECT_TRUE(physics.OverlapBox({100, 0}, {50, 50}, 0).empty());
}

TEST_F(ColliderState, QueriesSeeTransformsAndShapesAsTheyAreNow) {
  auto box = Box({.name = "Box", .position = {100, 0}});
  // The box is 20 wide, so its left edge is at 100 - 10 = 90.
  EXPECT_NEAR(physics.RayCast({0, 0}, {1, 0}, 500).distance, 90, 1e-3f);
  box->transform().localPosition.x = 200;
  EXPECT_NEAR(physics.RayCast({0, 0}, {1, 0}, 500).distance, 190, 1e-3f);
  box->offset = {-50, 0};
  // Centre at 200 - 50 = 150, left edge at 140.
  EXPECT_NEAR(physics.RayCast({0, 0}, {1, 0}, 500).distance, 140, 1e-3f);
  box->transform().localScale = {-2, 1, 1};  // flipped: the offset now points right, the box is 40 wide
  // The scale turns the offset into -50 * -2 = 100, so the centre is at 300 and the left edge at
  // 300 - 20 = 280.
  EXPECT_NEAR(physics.RayCast({0, 0}, {1, 0}, 500).distance, 280, 1e-3f);
  box->size = {5, 20};
  // Now 5 * 2 = 10 wide: 300 - 5 = 295.
  EXPECT_NEAR(physics.RayCast({0, 0}, {1, 0}, 500).distance, 295, 1e-3f);

  // Without syncing before queries, a move shows only after Sync (the engine's collider-sync phase).
  physics.SetSyncBeforeQuery(false);
  box->transform().localPosition.x = 0;
  // Still the old distance, as nothing has synced since the move.
  EXPECT_NEAR(physics.RayCast({0, 0}, {1, 0}, 500).distance, 295, 1e-3f);
  physics.Sync();
  // The centre is now at 0 + 100, so the edge is at 95.
  EXPECT_NEAR(physics.RayCast({0, 0}, {1, 0}, 500).distance, 95, 1e-3f);
}

TEST_F(ColliderState, CollidersRegisterAndLeaveWithTheirLives) {
  auto kept = Box({.name = "Kept", .position = {100, 0}});
  auto gone = Box({.name = "Gone", .position = {50, 0}});
  EXPECT_EQ(physics.ColliderCount(), 2);
  // Creation order rises with each new collider.
  EXPECT_LT(kept->creationOrder(), gone->creationOrder());
  EXPECT_EQ(kept->world(), &physics);
  EXPECT_EQ(&engine().Service<engine::PhysicsSystem>().world(), &physics);

  engine::GameObject::Destroy(gone->gameObject().self());
  // Destroy is deferred, so the nearer box still takes the hit until the frame has run.
  EXPECT_EQ(NameOf(physics.RayCast({0, 0}, {1, 0}, 500).collider), "Gone");  // until the frame ends
  RunFrames(1);
  EXPECT_EQ(physics.ColliderCount(), 1);
  EXPECT_EQ(NameOf(physics.RayCast({0, 0}, {1, 0}, 500).collider), "Kept");

  // A second world made by hand takes none of them: the system's world stays theirs.
  {
    engine::PhysicsWorld second(engine());
    EXPECT_EQ(second.ColliderCount(), 0);
    // Must hold while the second world is alive, and again after it has ended.
    EXPECT_EQ(kept->world(), &physics);
  }
  EXPECT_EQ(kept->world(), &physics);
}

// Builds its own engine instead of using the fixture, because the collider has to exist before any
// world does. The folder is declared first and therefore outlives the engine that is given its
// path.
TEST(PhysicsWorldLife, AdoptsEarlierCollidersAndEndsBeforeThemSafely) {
  testsupport::TempFolder folder;
  engine::EngineSettings settings;
  settings.persistentDataPath = folder.path();
  engine::Engine engine(settings);
  // An engine that already has a physics system would register the collider at once, and the null
  // check below could not hold.
  if (engine.FindService<engine::PhysicsSystem>() != nullptr)
    GTEST_SKIP() << "the engine makes its world first: nothing to adopt";
  auto early = engine::GameObject::Create("Early")->AddComponent<BoxCollider2D>();
  early->transform().localPosition = {10, 0, 0};
  EXPECT_EQ(early->world(), nullptr);
  {
    engine::PhysicsWorld physics(engine);
    EXPECT_EQ(early->world(), &physics);
    EXPECT_TRUE(physics.RayCast({0, 0}, {1, 0}, 100));
  }
  // The world clears its colliders' pointers when it ends, so none of them is left pointing at a
  // destroyed world.
  EXPECT_EQ(early->world(), nullptr);
  engine::GameObject::DestroyImmediate(early->gameObject().self());  // no world to leave: nothing happens
  engine.Shutdown();
}

}  // namespace
