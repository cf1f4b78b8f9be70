#pragma once
// The running engine: owns the world of objects, the clock, the frame loop,
// and the systems (services) that plug into the frame at fixed phases.
//
// Systems, made at construction in this order and ended in the reverse:
//   scenes        the scene loader (always, made by the engine itself)
//   settings      the app settings, read afresh from EngineSettings::settingsFile
//   web           web replies polled each frame; requests in flight get their grace second at quit
//   preferences   the stored preferences, flushed at the end of a frame
//   render        the renderer: screen size at input, drawing at render
//   input         scripted events, keyboard, mouse, touch controls
//   haptics       vibrations, recorded on the desktop
//   physics       box colliders, synced with their transforms before Update
//   animation     skeletons stepped with the scaled time
//   tweens        the tween steps
//   audio         playback advanced by the frame's real time; the back end EngineSettings asks for
//   ...then EngineSettings::systems; the game's engine adds
//   game          its run state (game/engine_factory.h)
// The engine-level list is DefaultSystems() in engine/systems/default_systems.cpp; the
// game's engine is made by fighter::MakeGameEngine (game/engine_factory.h), which main,
// the test fixture and the benchmarks all use.
//
// One frame (Step):
//   1. Input hooks          web replies, screen size, scripted and window input
//   2. SceneLoad hooks      an async scene load advances; a finished one swaps scenes
//   3. Start                of components added since the last frame
//   4. Physics hooks        colliders follow their transforms (queries in Update see this frame's places)
//   5. Update               in creation order
//   6. routines             resumed in the order they started
//   7. Animation hooks      skeletons advance and fire their events
//   8. Tweens hooks         tweens step
//   9. Audio hooks          playback advances (a volume fade of step 8 lands in this frame's mix)
//  10. LateUpdate
//  11. Render hooks         the frame is drawn
//  12. end-of-frame waits
//  13. deferred destruction
//  14. EndOfFrame hooks     preferences are flushed
// Quit (Shutdown): OnApplicationQuit, Quit hooks (web grace, preferences written), every object ends.
//
// Run state behind the static facades starts afresh with every engine: the
// data root and the random seed at construction, the app settings by the
// settings system; templates and scenes are forgotten when the engine ends,
// the audio back end and clip cache by the audio system, requests in flight
// and recorded links by the web system. Plain per-run stores with no hooks
// are `State<T>()`, made on first use and ended with the engine.
//
// Within a phase, hooks run in the order of the systems that added them (the
// list above), then hooks added by anyone else in the order they were added.
// A system adds its hooks in its constructor; the engine knows which system it
// is making, so its hooks take the system's place whatever the order of first use.
//
// Adding a system: write a class made from `Engine&` that adds its hooks in its
// constructor and keeps the returned Connections as members, then add one line
// where it belongs in DefaultSystems() (engine/systems/default_systems.cpp), and its
// library to engine_systems' DEPS in engine/CMakeLists.txt:
//     list.Add<PhysicsSystem>("physics");
// then name it in the list above. A system whose class its .cpp keeps private exposes a
// maker instead (`SystemHandle MakeXSystem(Engine&)`, see MakePreferencesSystem) and is
// added with `list.Add("x", &MakeXSystem)`. A game-level system (ads, the battle's
// services) goes into fighter::GameSystems() (game/engine_factory.cpp) the same way.
// Code reaches it with `Engine::Current().Service<T>()`, which fails loudly when
// it was never declared; `FindService<T>()` is for systems that may be absent.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/time.h"

namespace engine {

class Engine;
class World;

/// One made system: its type (what Service<T> finds) and the object, owned by the engine.
struct SystemHandle {
  std::type_index type = std::type_index(typeid(void));
  std::shared_ptr<void> instance;
};

/// Makes a system of type S from the engine.
template <class S>
[[nodiscard]] SystemHandle MakeSystem(Engine& engine) {
  return SystemHandle{std::type_index(typeid(S)), std::make_shared<S>(engine)};
}

/// The declared, ordered list of systems an engine makes.
class SystemList {
 public:
  using Maker = std::function<SystemHandle(Engine&)>;
  struct Entry {
    std::string name;
    Maker make;
  };

  /// Appends system S (constructible from Engine&) under `name`.
  template <class S>
  SystemList& Add(std::string name) {
    return Add(std::move(name), &MakeSystem<S>);
  }
  /// Appends a system made by `make` (for a system whose type its .cpp keeps private).
  SystemList& Add(std::string name, Maker make) {
    entries_.push_back(Entry{std::move(name), std::move(make)});
    return *this;
  }
  /// Appends every entry of `more`, in its order.
  SystemList& Append(const SystemList& more) {
    entries_.insert(entries_.end(), more.entries_.begin(), more.entries_.end());
    return *this;
  }
  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
};

/// Which audio back end the audio system opens.
enum class AudioOutput { Null, Device };

struct EngineSettings {
  bool headless = true;
  double fixedDeltaTime = 1.0 / 30.0;        ///< frame time when headless
  std::filesystem::path persistentDataPath;  ///< save folder; made when missing
  std::filesystem::path resourcePath;        ///< data/ folder; empty = the built-in one
  std::filesystem::path settingsFile;        ///< app settings; empty = data/settings.json
  std::uint32_t seed = 0;                    ///< the random source's seed
  int targetFrameRate = -1;                  ///< window only; -1 = no cap
  AudioOutput audio = AudioOutput::Null;     ///< Device opens the default output (falls back to Null)
  SystemList systems;                        ///< made in order after the scene loader; see the list above
};

enum class FramePhase { Input, SceneLoad, Physics, Animation, Tweens, Audio, Render, EndOfFrame, Quit };

class Engine {
 public:
  /// Makes the engine and every system of `settings.systems`, in order; it becomes Current().
  explicit Engine(EngineSettings settings = {});
  /// Shuts down, then ends the systems newest first and resets the process-wide run state.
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

  /// Adds a callback to a phase of every frame, in the place of the system being made
  /// (or after every system). The hook runs until the connection goes.
  [[nodiscard]] Connection AddHook(FramePhase phase, std::function<void()> hook);

  /// The declared system of type S; logs and aborts when the engine has none.
  template <class S>
  [[nodiscard]] S& Service() {
    if (S* found = FindService<S>()) return *found;
    MissingService(typeid(S).name());
  }
  /// The declared system of type S, or nullptr when it was not declared.
  template <class S>
  [[nodiscard]] S* FindService() {
    auto it = services_.find(std::type_index(typeid(S)));
    return it == services_.end() ? nullptr : static_cast<S*>(it->second);
  }
  /// Per-run state of type S (made from Engine& on first use, ended with the engine).
  /// For plain data stores with no hooks: anything that runs in a phase is a system.
  template <class S>
  [[nodiscard]] S& State() {
    auto it = state_.find(std::type_index(typeid(S)));
    if (it != state_.end()) return *static_cast<S*>(it->second);
    auto holder = std::make_shared<S>(*this);
    S* raw = holder.get();
    state_.emplace(std::type_index(typeid(S)), raw);
    stateOrder_.push_back(std::move(holder));
    return *raw;
  }

  /// The names of the systems, in the order they were made.
  [[nodiscard]] const std::vector<std::string>& systemNames() const { return systemNames_; }

  [[nodiscard]] World& world() { return *world_; }
  [[nodiscard]] TimeState& time() { return time_; }
  [[nodiscard]] const EngineSettings& settings() const { return settings_; }
  void SetTargetFrameRate(int fps) { settings_.targetFrameRate = fps; }

 private:
  [[noreturn]] static void MissingService(const char* typeName);
  void RunHooks(FramePhase phase);
  struct Hook;
  void InsertHook(Hook hook);
  void RemoveHook(std::uint64_t id);
  void DropRemovedHooks();

  EngineSettings settings_;
  TimeState time_;
  // By pointer: this header is included nearly everywhere and need not bring in the world's
  // (and every game object's) declarations.
  std::unique_ptr<World> world_;
  struct Hook {
    std::uint64_t id;
    FramePhase phase;
    int rank;  // the adding system's place; kAfterSystems for everyone else
    std::function<void()> run;
    bool removed;  // skipped, then dropped once no phase runs
  };
  static constexpr int kAfterSystems = 1 << 30;
  std::vector<Hook> hooks_;              // sorted by rank, then by when they were added
  std::vector<Hook> addedWhileRunning_;  // joins hooks_ when the running phase ends
  std::uint64_t nextHookId_ = 1;
  int runningHooks_ = 0;            // phases in progress: removal only empties the slot
  int makingRank_ = kAfterSystems;  // the system being made, while the constructor runs
  std::shared_ptr<Engine*> alive_ = std::make_shared<Engine*>(this);  // connections hold it weakly
  std::map<std::type_index, void*> services_;                         // finds a system
  std::vector<SystemHandle> systems_;                                 // owns them, in creation order
  std::vector<std::string> systemNames_;
  std::map<std::type_index, void*> state_;
  std::vector<std::shared_ptr<void>> stateOrder_;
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
