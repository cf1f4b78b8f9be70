/*
 * Checks which objects carrying GlobalData outlive a scene load, and which of two with the same
 * name remains. The tests hold Ref handles, which turn false once their object is destroyed, and
 * compare them with the entry in GlobalData::cache.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "foundation/boot/global_data.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

using testsupport::HeadlessEngineTest;
using KeepAlive = HeadlessEngineTest;

engine::Ref<engine::GameObject> Kept(const char* name) {
  auto object = engine::GameObject::Create(name);
  object->AddComponent<GlobalData>();
  return object;
}

TEST_F(KeepAlive, SurvivesSceneLoads) {
  engine::SceneManager::RegisterScene(30, "a", [] {});
  engine::SceneManager::RegisterScene(31, "b", [] {});
  engine::SceneManager::LoadScene(30);
  auto kept = Kept("GlobalGUI");
  // The control object: without GlobalData it must go when scene 31 replaces scene 30.
  auto plain = engine::GameObject::Create("plain");
  engine::SceneManager::LoadScene(31);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(plain);
}

TEST_F(KeepAlive, DuplicateNamesKeepTheNewestButTheFirstEventSystem) {
  struct Case {
    const char* name;
    bool olderStays;
  };
  for (const Case& c : {Case{"!EventSystem", true}, Case{"GlobalGUI", false}}) {
    auto older = Kept(c.name);
    auto newer = Kept(c.name);
    EXPECT_EQ(static_cast<bool>(older), c.olderStays) << c.name;
    EXPECT_EQ(static_cast<bool>(newer), !c.olderStays) << c.name;
    // The cache entry must follow the survivor; otherwise a lookup by name would reach the
    // destroyed duplicate.
    EXPECT_EQ(GlobalData::cache[c.name].get(), c.olderStays ? older.get() : newer.get()) << c.name;
  }
}

}  // namespace
}  // namespace fighter
