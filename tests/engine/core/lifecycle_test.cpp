/*
 * Logs component callbacks as "tag.Step" and compares whole sequences, to fix when each callback
 * runs as objects are created, switched on and off, and destroyed. Recorder components write
 * through a global pointer into the running fixture's list. Awake, OnEnable and OnDisable come
 * from inside the call that causes them, while Start and the updates need RunFrames. The last
 * tests cover lookups by type, tag and name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "tests/support/headless_engine.h"

namespace {

using testsupport::HeadlessEngineTest;

// Null whenever no fixture of this kind is alive, which makes callbacks record nothing.
std::vector<std::string>* g_calls = nullptr;

class Recorder : public engine::Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  // The engine outlives the test's record at teardown.
  void Note(const char* step) {
    if (g_calls != nullptr) g_calls->push_back(tag_ + "." + step);
  }
  std::string tag_;
};

class Lifecycle : public HeadlessEngineTest {
 protected:
  Lifecycle() { g_calls = &calls; }
  // Runs before the member list and the base fixture are destroyed, so callbacks during the
  // engine's teardown find null and not a dead list.
  ~Lifecycle() override { g_calls = nullptr; }
  std::vector<std::string> calls;
};

TEST_F(Lifecycle, AddRunsAwakeAndEnableAtOnceAndStartBeforeFirstUpdate) {
  auto object = engine::GameObject::Create("a");
  object->AddComponent<Recorder>("a");
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  RunFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, UpdatesRunInCreationOrder) {
  auto first = engine::GameObject::Create("first");
  auto second = engine::GameObject::Create("second");
  // The components are added in the opposite order to their objects, so "2" running first shows
  // that the order of components counts.
  second->AddComponent<Recorder>("2");
  first->AddComponent<Recorder>("1");
  RunFrames(1);
  calls.clear();
  RunFrames(1);
  // Every Update of a frame comes before the first LateUpdate.
  EXPECT_EQ(calls, (std::vector<std::string>{"2.Update", "1.Update", "2.LateUpdate", "1.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectGetsAwakeButNoEnableUntilActivated) {
  auto object = engine::GameObject::Create("a");
  object->SetActive(false);
  object->AddComponent<Recorder>("a");
  RunFrames(2);
  // Awake does not wait for activation; OnEnable and Start do, however many frames pass.
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake"}));
  object->SetActive(true);
  RunFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivatingParentDisablesChildrenButNotInactiveOnes) {
  auto parent = engine::GameObject::Create("p");
  auto child = engine::GameObject::Create("c", &parent->transform());
  auto sleeper = engine::GameObject::Create("s", &parent->transform());
  child->AddComponent<Recorder>("c");
  // Switched off by its own flag, so the parent's changes below reach neither its OnDisable nor
  // its OnEnable.
  sleeper->SetActive(false);
  sleeper->AddComponent<Recorder>("s");
  calls.clear();
  parent->SetActive(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag stays set while the parent is off, and this is what brings the child back
  // when the parent is switched on.
  EXPECT_TRUE(child->activeSelf());
  calls.clear();
  parent->SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnEnable"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameAndHandlesBecomeNone) {
  auto object = engine::GameObject::Create("a");
  auto recorder = object->AddComponent<Recorder>("a");
  RunFrames(1);
  calls.clear();
  // Only marks the object: it still gets this frame's Update and LateUpdate before OnDisable and
  // OnDestroy.
  engine::GameObject::Destroy(object);
  EXPECT_TRUE(object);  // still there until the frame ends
  RunFrames(1);
  EXPECT_FALSE(object);
  // The handle to the component empties along with the one to its object.
  EXPECT_TRUE(recorder == nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyImmediateEndsObjectAndChildrenNow) {
  auto parent = engine::GameObject::Create("p");
  auto child = engine::GameObject::Create("c", &parent->transform());
  child->AddComponent<Recorder>("c");
  calls.clear();
  // No frame runs here: the child's callbacks arrive within the call, and both handles are empty
  // when it returns.
  engine::GameObject::DestroyImmediate(parent);
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : engine::Component {
    bool spawned = false;
    void Update() override {
      // Without this guard each frame would add another Recorder.
      if (spawned) return;
      spawned = true;
      // Awake and OnEnable run inside this call, in the middle of the update; Start is left for
      // the next frame.
      gameObject().AddComponent<Recorder>("late");
    }
  };
  auto object = engine::GameObject::Create("a");
  object->AddComponent<Spawner>();
  RunFrames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  RunFrames(1);
  // Entries 0 and 1 are from the first frame, so index 2 is the first call of the second.
  EXPECT_EQ(calls[2], "late.Start");
}

TEST_F(Lifecycle, FindObjectOfTypeReturnsFirstActiveInLoadOrderAndCountsSubclasses) {
  struct Base : engine::Component {};
  struct Derived : Base {};
  // This one comes first but is inactive, and "base" below is the exact type but comes later. The
  // active subclass in between has to win.
  auto hidden = engine::GameObject::Create("hidden");
  hidden->AddComponent<Base>();
  hidden->SetActive(false);
  auto derived = engine::GameObject::Create("derived");
  auto wanted = derived->AddComponent<Derived>();
  auto base = engine::GameObject::Create("base");
  base->AddComponent<Base>();
  auto found = engine::Engine::Current().world().FindObjectOfType<Base>();
  EXPECT_EQ(found.get(), wanted.get());
}

TEST_F(Lifecycle, FindsByTagAndChildByNameDeep) {
  auto root = engine::GameObject::Create("root");
  auto a = engine::GameObject::Create("a", &root->transform());
  // A grandchild of the root, so Find must look below the direct children.
  auto deep = engine::GameObject::Create("deep", &a->transform());
  deep->SetTag("Player");
  EXPECT_EQ(engine::GameObject::FindWithTag("Player").get(), deep.get());
  EXPECT_EQ(root->transform().Find("deep"), &deep->transform());
  EXPECT_EQ(root->transform().Find("none"), nullptr);
}

}  // namespace
