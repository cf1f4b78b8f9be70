// The engine's composition and frame schedule, as engine/core/engine.h documents them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/app_settings.h"
#include "tests/support/headless_engine.h"

namespace {

using engine::Engine;
using engine::FramePhase;

// Points at the running fixture's list and is null between tests, so systems, hooks and components
// can record steps without being handed the fixture.
std::vector<std::string>* g_steps = nullptr;
void Note(const std::string& step) {
  if (g_steps != nullptr) g_steps->push_back(step);
}

// Two systems that both run in the Input phase; declared A then B.
struct SystemA {
  // The connection is kept as a member because dropping it would end the hook.
  explicit SystemA(Engine& engine) : hook(engine.AddHook(FramePhase::Input, [] { Note("A"); })) {}
  engine::Connection hook;
};
struct SystemB {
  explicit SystemB(Engine& engine) : hook(engine.AddHook(FramePhase::Input, [] { Note("B"); })) {}
  engine::Connection hook;
};
// Has the constructor a system needs but is never added to any settings, so looking it up has to
// fail.
struct NeverDeclared {
  explicit NeverDeclared(Engine& /*engine*/) {}
};

// Records its own callbacks, and through a routine also the point in the frame at which waiting
// routines resume.
class Stepper : public engine::Component {
 protected:
  void Start() override {
    Note("Start");
    StartCoroutine(Loop());
  }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }

 private:
  engine::Routine Loop() {
    for (;;) {
      // The wait comes before the note because a started routine runs at once up to its first
      // wait; noting first would log "routine" during Start.
      co_await engine::NextFrame();
      Note("routine");
    }
  }
};

class EngineSchedule : public ::testing::Test {
 protected:
  EngineSchedule() { g_steps = &steps; }
  ~EngineSchedule() override { g_steps = nullptr; }
  std::vector<std::string> steps;
};

TEST_F(EngineSchedule, PhasesRunInTheDocumentedOrder) {
  Engine engine;
  // Listed back to front, with Quit last, so the recorded order can come from the schedule alone
  // and not from the order in which hooks were added.
  const std::vector<std::pair<FramePhase, const char*>> phases = {
      {FramePhase::EndOfFrame, "EndOfFrame"}, {FramePhase::Render, "Render"},       {FramePhase::Audio, "Audio"},
      {FramePhase::Tweens, "Tweens"},         {FramePhase::Animation, "Animation"}, {FramePhase::Physics, "Physics"},
      {FramePhase::SceneLoad, "SceneLoad"},   {FramePhase::Input, "Input"},         {FramePhase::Quit, "Quit"},
  };
  std::vector<engine::Connection> hooks;
  // Each connection is stored, since a hook ends with its connection. The name pointer is copied
  // into the lambda, which is called long after the loop variable is gone.
  for (const auto& [phase, name] : phases) hooks.push_back(engine.AddHook(phase, [n = name] { Note(n); }));
  engine::GameObject::Create("stepper")->AddComponent<Stepper>();

  engine.Step();  // the first frame starts the component; its routine waits for the next
  steps.clear();
  engine.Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"Input", "SceneLoad", "Physics", "Update", "routine", "Animation",
                                             "Tweens", "Audio", "LateUpdate", "Render", "EndOfFrame"}));
  steps.clear();
  // Step never noted Quit; shutting down runs that phase and none of the others.
  engine.Shutdown();
  EXPECT_EQ(steps, (std::vector<std::string>{"Quit"}));
}

TEST_F(EngineSchedule, HooksRunInDeclaredSystemOrderThenInTheOrderAdded) {
  engine::EngineSettings settings;
  settings.systems.Add<SystemA>("a").Add<SystemB>("b");
  Engine engine(std::move(settings));
  // First use in the other order changes nothing.
  (void)engine.Service<SystemB>();
  (void)engine.Service<SystemA>();
  const engine::Connection later = engine.AddHook(FramePhase::Input, [] { Note("later"); });
  engine.Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"A", "B", "later"}));
  // "scenes" leads the list although the settings name only "a" and "b": the engine puts that
  // system in itself.
  EXPECT_EQ(engine.systemNames(), (std::vector<std::string>{"scenes", "a", "b"}));
}

TEST_F(EngineSchedule, HookConnectionsEndTheirHookEvenFromInsideThePhase) {
  Engine engine;
  // Both connections are declared ahead of the hook that captures them by reference, and after the
  // engine, so they are destroyed before it.
  engine::Connection self;
  engine::Connection added;
  // In the first frame "self" disconnects in the middle of its own call, and "kept" behind it
  // still runs. The hook added meanwhile goes to the end of the list, so the second frame gives
  // "kept", then "added".
  self = engine.AddHook(FramePhase::Input, [&] {
    Note("self");
    self.Disconnect();
    added = engine.AddHook(FramePhase::Input, [] { Note("added"); });  // joins from the next frame
  });
  engine::Connection kept = engine.AddHook(FramePhase::Input, [] { Note("kept"); });
  engine.Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"self", "kept"}));
  steps.clear();
  engine.Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"kept", "added"}));
  steps.clear();
  // Assigning an empty connection lets go of the old one, which ends its hook just as Disconnect
  // would.
  kept = {};
  engine.Step();
  EXPECT_EQ(steps, (std::vector<std::string>{"added"}));
  EXPECT_TRUE(added.connected());
}

TEST_F(EngineSchedule, ConnectionsOutlivingTheEngineDoNothing) {
  // Lives outside the block so that it is still there once the engine has been destroyed.
  engine::Connection left;
  {
    Engine engine;
    left = engine.AddHook(FramePhase::Input, [] {});
    EXPECT_TRUE(left.connected());
  }
  EXPECT_FALSE(left.connected());
  left.Disconnect();
}

TEST_F(EngineSchedule, ServiceFailsLoudlyOnAnUndeclaredSystemAndFindServiceReportsNone) {
  // The threadsafe style runs the death test in a freshly executed process instead of a bare fork,
  // which matters if other threads may exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Engine engine;
  EXPECT_EQ(engine.FindService<NeverDeclared>(), nullptr);
  // The pattern leaves room on both sides of the type's name, because its printed form may carry a
  // namespace.
  EXPECT_DEATH((void)engine.Service<NeverDeclared>(), "no system of type .*NeverDeclared.* was declared");
}

// The game's engine, as the fixture makes it (the factory main uses).
using GameEngineComposition = testsupport::HeadlessEngineTest;

TEST_F(GameEngineComposition, DeclaresTheDocumentedSystemsInOrder) {
  EXPECT_EQ(engine().systemNames(),
            (std::vector<std::string>{"scenes", "settings", "web", "preferences", "render", "input", "haptics",
                                      "physics", "animation", "tweens", "audio", "game"}));
}

TEST_F(GameEngineComposition, RunStateStartsAfreshWithEveryEngine) {
  // The data root, and the first random number below, are read before anything is changed, as the
  // values a new engine has to give again.
  const auto root = engine::Resources::Root();
  const int first = engine::Random::Range(0, 1 << 30);
  engine::AppSettings::Set({{"test", {{"value", 7}}}});
  engine::SceneManager::RegisterScene(77, "Scratch", [] {});
  engine::Resources::RegisterTemplate("Scratch/Thing",
                                      [](engine::Transform*) { return engine::Ref<engine::GameObject>(); });
  testsupport::TempFolder elsewhere;
  engine::Resources::SetRoot(elsewhere.path());
  // Nothing draws this number before the restart, so a queue that survived would show up in the
  // last check.
  engine::Random::QueueInts({3});

  RestartEngine();
  // The fallback of -1 tells an absent setting from the 7 stored above.
  EXPECT_EQ(engine::AppSettings::GetInt("test", "value", -1), -1);
  EXPECT_FALSE(engine::SceneManager::HasScene(77));
  EXPECT_FALSE(engine::Resources::HasTemplate("Scratch/Thing"));
  EXPECT_EQ(engine::Resources::Root(), root);
  EXPECT_EQ(engine::Random::Range(0, 1 << 30), first);  // same seed, nothing queued
}

}  // namespace
