#pragma once
// The running engine: owns the world of objects, the clock and the frame
// loop, and the services (input, audio, renderer, preferences, web) that
// plug into the frame at fixed phases.
//
// One frame:
//   Input hooks, scene-load step, Start of new components, Update,
//   routines, Tween hooks, LateUpdate, Render hooks, end-of-frame waits,
//   deferred destruction, EndOfFrame hooks.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

struct EngineSettings {
  bool headless = true;
  double fixedDeltaTime = 1.0 / 30.0;   ///< frame time when headless
  std::filesystem::path persistentDataPath;  ///< save folder; made when missing
  std::filesystem::path resourcePath;   ///< data/ folder; empty = the built-in one
  std::uint32_t seed = 0;
  int targetFrameRate = -1;             ///< window only; -1 = no cap
};

enum class FramePhase { Input, Tweens, Render, EndOfFrame, Quit };

class Engine {
 public:
  explicit Engine(EngineSettings settings = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine of this process. Exactly one exists at a time.
  [[nodiscard]] static Engine& Current();
  [[nodiscard]] static bool HasCurrent();

  /// Runs one frame with the fixed frame time (headless) or the given one.
  void Step();
  void StepWithDelta(double deltaSeconds);
  /// Calls OnApplicationQuit, the Quit hooks, then ends every object. Safe to call twice.
  void Shutdown();

  void RequestQuit() { quitRequested_ = true; }
  [[nodiscard]] bool quitRequested() const { return quitRequested_; }

  /// Adds a callback to a phase of every frame; returns an id for RemoveHook.
  int AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(int id);

  /// A service owned by the engine, made on first use, ended in reverse order.
  template <class S>
  S& Service() {
    if (S* found = FindService<S>()) return *found;
    auto holder = std::shared_ptr<void>(new S(*this), [](void* p) { delete static_cast<S*>(p); });
    S* raw = static_cast<S*>(holder.get());
    services_.emplace(std::type_index(typeid(S)), raw);
    serviceOrder_.push_back(std::move(holder));
    return *raw;
  }
  template <class S>
  [[nodiscard]] S* FindService() {
    auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second);
  }

  [[nodiscard]] World& world() { return world_; }
  [[nodiscard]] TimeState& time() { return time_; }
  [[nodiscard]] const EngineSettings& settings() const { return settings_; }
  void SetTargetFrameRate(int fps) { settings_.targetFrameRate = fps; }

  /// Called by the scene manager's async loads each frame.
  void SetSceneStep(std::function<void()> step) { sceneStep_ = std::move(step); }

 private:
  void RunHooks(FramePhase phase);
  EngineSettings settings_;
  TimeState time_;
  World world_;
  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> run;  // empty once removed; dropped after the phase
  };
  std::vector<Hook> hooks_;  // in the order they were added
  int nextHookId_ = 1;
  int runningHooks_ = 0;     // phases in progress: removal only empties the slot
  std::map<std::type_index, void*> services_;            // finds a service
  std::vector<std::shared_ptr<void>> serviceOrder_;      // owns them, in creation order
  std::function<void()> sceneStep_;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

/// Process-level facts and controls, as the game sees them.
class Application {
 public:
  [[nodiscard]] static const std::filesystem::path& persistentDataPath();
  [[nodiscard]] static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  [[nodiscard]] static bool isHeadless();
  static void Quit();
};

}  // namespace engine
