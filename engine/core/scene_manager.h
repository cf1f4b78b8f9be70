#pragma once
// Scenes by build index. Each is a builder function (the editor's scene
// content). An async load replaces the current scene over a few frames: its
// progress climbs, then the old scene's objects go (those marked to survive
// stay), the builder runs, `sceneLoaded` fires after the new objects'
// Awake/OnEnable and before their Start, and progress reaches 1.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace engine {

class Engine;
struct SystemHandle;

/// The engine's scene loader system (the engine makes it first).
[[nodiscard]] SystemHandle MakeSceneSystem(Engine& engine);

struct AsyncOperation {
  float progress = 0.0f;
  bool isDone = false;
  int sceneIndex = -1;
  [[nodiscard]] bool IsDone() const { return isDone; }
};

class SceneManager {
 public:
  using SceneBuilder = std::function<void()>;

  /// Registers a scene for the running engine's life (the registry empties when it ends).
  static void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
  [[nodiscard]] static bool HasScene(int buildIndex);

  /// Replaces the current scene at once.
  static void LoadScene(int buildIndex);
  /// Starts replacing the current scene; the operation completes a few frames later.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  [[nodiscard]] static int activeSceneIndex();
  [[nodiscard]] static std::string activeSceneName();
  /// Fires with the build index of every scene that finished loading.
  [[nodiscard]] static Event<int>& sceneLoaded();

  /// Frames an async load spends before the scene is replaced.
  static constexpr int kLoadFrames = 3;
};

}  // namespace engine
