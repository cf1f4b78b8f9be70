/*
 * Pins down the lifetimes of three singleton kinds: one that finds or creates its object when
 * read, one that is there only while a component added by hand lives, and a plain object made once
 * per process. The first two follow the life of their game objects, so a reference kept across a
 * destroy or a scene change may dangle and has to be fetched again.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "foundation/framework/manual_singleton_mono.h"
#include "foundation/framework/singleton.h"
#include "foundation/framework/singleton_mono.h"
#include "foundation/framework/tracking_manager.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

using testsupport::HeadlessEngineTest;
using Singletons = HeadlessEngineTest;

class LazyManager : public SingletonMono<LazyManager> {};
class ManualManager : public ManualSingletonMono<ManualManager> {};
struct PlainManager : Singleton<PlainManager> {
  int uses = 0;
};

// IsInstanceValid only looks and creates nothing, which is why it is false until I() has run.
TEST_F(Singletons, FirstReadCreatesOneObjectNamedAfterTheType) {
  EXPECT_FALSE(LazyManager::IsInstanceValid());
  LazyManager& first = LazyManager::I();
  LazyManager& second = LazyManager::I();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.gameObject().name(), "[@LazyManager]");
  EXPECT_TRUE(LazyManager::IsInstanceValid());
}

// I() adopts an existing component before it would create one. Once a is destroyed, the next read
// finds b instead of making a third object.
TEST_F(Singletons, KeepsTheFirstFoundOfTwoActiveInstances) {
  auto a = engine::GameObject::Create("a")->AddComponent<LazyManager>();
  auto b = engine::GameObject::Create("b")->AddComponent<LazyManager>();
  EXPECT_EQ(&LazyManager::I(), a.get());
  engine::GameObject::DestroyImmediate(&a->gameObject());
  EXPECT_FALSE(LazyManager::IsInstanceValid());
  EXPECT_EQ(&LazyManager::I(), b.get());  // searches again
}

TEST_F(Singletons, SceneUnloadLosesTheInstanceAndTheNextReadMakesAFreshOne) {
  engine::SceneManager::RegisterScene(20, "a", [] {});
  engine::SceneManager::RegisterScene(21, "b", [] {});
  engine::SceneManager::LoadScene(20);
  // This pointer must not be used after the next scene load, which destroys its object. Nor is it
  // compared with the fresh one, since a freed address may be handed out again.
  LazyManager* old = &LazyManager::I();
  engine::SceneManager::LoadScene(21);
  EXPECT_FALSE(LazyManager::IsInstanceValid());
  LazyManager* fresh = &LazyManager::I();
  EXPECT_TRUE(LazyManager::IsInstanceValid());
  EXPECT_EQ(fresh->gameObject().sceneIndex(), 21);
  (void)old;
}

// Here I() returns a pointer that may be null and never creates anything. Destroying the second
// component first shows that the one which lost does not clear the registration of the one which
// won.
TEST_F(Singletons, ManualSingletonKeepsTheFirstUntilItIsDestroyed) {
  EXPECT_EQ(ManualManager::I(), nullptr);
  auto first = engine::GameObject::Create("first")->AddComponent<ManualManager>();
  auto second = engine::GameObject::Create("second")->AddComponent<ManualManager>();
  EXPECT_EQ(ManualManager::I(), first.get());
  engine::GameObject::DestroyImmediate(&second->gameObject());
  EXPECT_EQ(ManualManager::I(), first.get());
  engine::GameObject::DestroyImmediate(&first->gameObject());
  EXPECT_EQ(ManualManager::I(), nullptr);
}

// The object is not tied to the engine, so its state carries over a restart: the use counted
// before is still there afterwards.
TEST_F(Singletons, PlainSingletonIsMadeOnceForTheProcess) {
  PlainManager::I().uses += 1;
  RestartEngine();
  EXPECT_EQ(PlainManager::I().uses, 1);
}

TEST_F(Singletons, TrackingAcceptsEveryCallAndMakesItsObject) {
  TrackingManager::I().TrackEvent("RATING");
  TrackingManager::I().TrackEvent("PLAY_BATTLE", "fighter", "RUMA");
  TrackingManager::I().TrackEvent("PUSH_BTN", {});
  EXPECT_TRUE(engine::GameObject::Find("[@TrackingManager]"));
}

}  // namespace
}  // namespace fighter
