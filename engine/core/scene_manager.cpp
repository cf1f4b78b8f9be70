/*
 * Keeps a process-wide table of scene builders and swaps the current scene for a registered one,
 * at once or after a short countdown. LoadScene and LoadSceneAsync check the table, then hand over
 * to the current engine's SceneLoader. Its Step, hooked to the SceneLoad phase, advances one
 * asynchronous load at a time and ends in the same Replace that LoadScene calls directly. The
 * table lasts until ClearScenes empties it, while the loads in progress and the loaded event
 * belong to the loader.
 */
#include "engine/core/scene_manager.h"

#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct SceneDefinition {
  std::string name;
  SceneManager::SceneBuilder builder;
};

std::map<int, SceneDefinition>& Registry() {
  static std::map<int, SceneDefinition> scenes;
  return scenes;
}

// Per-engine loading state: the event list and the load in progress.
class SceneLoader {
 public:
  explicit SceneLoader(Engine& engine)
      : engine_(engine), step_(engine.AddHook(FramePhase::SceneLoad, [this] { Step(); })) {}

  // The index is set before the builder runs, so the builder sees its own scene as the active one,
  // and loaded fires last, once the builder has returned. With an empty builder the old scene
  // still goes and loaded still fires.
  void Replace(int index) {
    World& world = engine_.world();
    world.UnloadScene(world.currentSceneIndex());
    world.SetCurrentSceneIndex(index);
    auto it = Registry().find(index);
    if (it != Registry().end() && it->second.builder) it->second.builder();
    loaded.Invoke(index);
  }

  std::shared_ptr<AsyncOperation> Begin(int index) {
    if (pending_ && !pending_->isDone) {
      Log::Warning("A scene load is already running; scene " + std::to_string(index) + " waits for it");
      auto op = std::make_shared<AsyncOperation>();
      op->sceneIndex = index;
      queuedOps_.push_back(op);
      return op;
    }
    pending_ = std::make_shared<AsyncOperation>();
    pending_->sceneIndex = index;
    framesLeft_ = SceneManager::kLoadFrames;
    return pending_;
  }

  void Step() {
    // Taking a load from the queue uses up this step; its progress starts to climb at the next
    // one.
    if (!pending_ || pending_->isDone) {
      if (!queuedOps_.empty()) {
        pending_ = queuedOps_.front();
        queuedOps_.erase(queuedOps_.begin());
        framesLeft_ = SceneManager::kLoadFrames;
      }
      return;
    }
    if (framesLeft_ > 0) {
      framesLeft_ -= 1;
      // With kLoadFrames at 3, three steps report 0.3, 0.6 and 0.9, and the fourth replaces the
      // scene.
      pending_->progress = 0.9f * static_cast<float>(SceneManager::kLoadFrames - framesLeft_) /
                           static_cast<float>(SceneManager::kLoadFrames);
      return;
    }
    auto op = pending_;
    // isDone is set only after this returns, so an asynchronous load requested by the builder or a
    // loaded subscriber is queued instead of overwriting pending_.
    Replace(op->sceneIndex);
    op->progress = 1.0f;
    op->isDone = true;
  }

  Event<int> loaded;

 private:
  Engine& engine_;
  std::shared_ptr<AsyncOperation> pending_;
  std::vector<std::shared_ptr<AsyncOperation>> queuedOps_;
  int framesLeft_ = 0;
  Connection step_;
};

}  // namespace

SystemHandle MakeSceneSystem(Engine& engine) { return MakeSystem<SceneLoader>(engine); }

namespace detail {
void ClearScenes() { Registry().clear(); }
}  // namespace detail

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
  // Registering an index again replaces its earlier name and builder.
  Registry()[buildIndex] = SceneDefinition{std::move(name), std::move(builder)};
}

bool SceneManager::HasScene(int buildIndex) { return Registry().count(buildIndex) != 0; }

void SceneManager::LoadScene(int buildIndex) {
  if (!HasScene(buildIndex)) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
    return;
  }
  Engine::Current().Service<SceneLoader>().Replace(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  if (!HasScene(buildIndex)) {
    Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not registered");
    // Returns a completed operation instead of null, so callers can poll or await it as usual;
    // loaded does not fire.
    auto failed = std::make_shared<AsyncOperation>();
    failed->sceneIndex = buildIndex;
    failed->progress = 1.0f;  // nothing to wait for
    failed->isDone = true;
    return failed;
  }
  return Engine::Current().Service<SceneLoader>().Begin(buildIndex);
}

int SceneManager::activeSceneIndex() { return Engine::Current().world().currentSceneIndex(); }

std::string SceneManager::activeSceneName() {
  auto it = Registry().find(activeSceneIndex());
  // Empty when the active index has no registered scene.
  return it == Registry().end() ? std::string() : it->second.name;
}

Event<int>& SceneManager::sceneLoaded() { return Engine::Current().Service<SceneLoader>().loaded; }

}  // namespace engine
