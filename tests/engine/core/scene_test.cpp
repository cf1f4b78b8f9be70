/*
 * Exercises scene loading by index: the asynchronous path, the order of its callbacks and an index
 * that was not registered. The fixture registers two builders, each creating one object, and the
 * second object's component reports its callbacks into the fixture's event list through a global
 * pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "tests/support/headless_engine.h"

namespace {

using testsupport::HeadlessEngineTest;

// Points into the running fixture and is null otherwise, so Marker tests it before each write.
std::vector<std::string>* g_events = nullptr;

struct Marker : engine::Component {
  void Awake() override {
    if (g_events) g_events->push_back("awake");
  }
  void Start() override {
    if (g_events) g_events->push_back("start");
  }
};

class Scenes : public HeadlessEngineTest {
 protected:
  Scenes() {
    g_events = &events;
    engine::SceneManager::RegisterScene(10, "first", [] { engine::GameObject::Create("from-first"); });
    engine::SceneManager::RegisterScene(11, "second",
                                        [] { engine::GameObject::Create("from-second")->AddComponent<Marker>(); });
  }
  // Runs before the events vector is destroyed, so a callback during the base's teardown would
  // find null rather than a dead vector.
  ~Scenes() override { g_events = nullptr; }
  std::vector<std::string> events;
};

TEST_F(Scenes, AsyncLoadClimbsToOneReplacesSceneAndKeepsSurvivors) {
  engine::SceneManager::LoadScene(10);
  auto keeper = engine::GameObject::Create("keeper");
  engine::GameObject::DontDestroyOnLoad(keeper.get());
  // Kept as a handle because it must turn false once the load destroys the object.
  auto doomed = engine::GameObject::Find("from-first");
  ASSERT_TRUE(doomed);

  auto op = engine::SceneManager::LoadSceneAsync(11);
  std::vector<float> progress;
  while (!op->isDone) {
    RunFrames(1);
    progress.push_back(op->progress);
  }
  // Two samples or more mean the load was spread over frames.
  EXPECT_GE(progress.size(), 2u);
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_FALSE(doomed);
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(engine::GameObject::Find("from-second"));
  EXPECT_EQ(engine::SceneManager::activeSceneIndex(), 11);
}

TEST_F(Scenes, LoadedEventFiresAfterAwakeAndBeforeStart) {
  engine::SceneManager::sceneLoaded().Add([this](int index) { events.push_back("loaded " + std::to_string(index)); });
  auto op = engine::SceneManager::LoadSceneAsync(11);
  RunUntil([&] { return op->isDone; });
  // The load can report done before Start has run, so one more frame is given to it.
  RunFrames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"awake", "loaded 11", "start"}));
}

TEST_F(Scenes, UnknownSceneIsLoggedAndDoneAtOnce) {
  auto op = engine::SceneManager::LoadSceneAsync(99);
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(LogContains("99"));
}

}  // namespace
