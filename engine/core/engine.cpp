/*
 * Builds the engine's systems, drives the frame and takes everything down again. The constructor
 * makes the systems in list order and gives each a rank, so the hooks they add land in one
 * rank-sorted list, which StepWithDelta walks phase by phase between the world's own passes. Hooks
 * added or removed while a phase runs change that list only once the outermost phase has ended.
 * The static Time and Application calls go through Current(), so they need a live engine.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <filesystem>

#include <cxxabi.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/run_state.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(EngineSettings settings) : settings_(std::move(settings)), world_(std::make_unique<World>()) {
  if (g_current != nullptr) Log::Error("A second engine was made while one runs; the newest takes over");
  // Set before any system is made, so a system's constructor can already use Current() and the
  // static facades.
  g_current = this;
  if (!settings_.persistentDataPath.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(settings_.persistentDataPath, ec);
    // A failure is only logged; construction goes on without the folder.
    if (ec) Log::Error("Cannot make the data folder " + settings_.persistentDataPath.string() + ": " + ec.message());
  }
  // Run state that lives in process-wide facades starts afresh with every engine.
  Resources::SetRoot(settings_.resourcePath.empty() ? Resources::BuiltInRoot() : settings_.resourcePath);
  Random::InitState(settings_.seed);

  SystemList all;
  all.Add("scenes", &MakeSceneSystem);
  all.Append(settings_.systems);
  for (const auto& entry : all.entries()) {
    // The rank is the index the system will take in systems_: scenes gets 0, the next one made
    // gets 1. AddHook reads it during the maker call; afterwards it returns to kAfterSystems, so
    // later hooks sort behind every system's.
    makingRank_ = static_cast<int>(systems_.size());
    SystemHandle made = entry.make(*this);
    makingRank_ = kAfterSystems;
    if (!made.instance) {
      Log::Error("Engine system \"" + entry.name + "\" was not made");
      continue;
    }
    // The map holds a bare pointer; ownership passes to systems_ below. A second system of the
    // same type is destroyed at the continue, which also ends the connections it keeps as members.
    if (!services_.emplace(made.type, made.instance.get()).second) {
      Log::Error("Engine system \"" + entry.name + "\" is declared twice; the first one is kept");
      continue;
    }
    systems_.push_back(std::move(made));
    systemNames_.push_back(entry.name);
  }
}

Engine::~Engine() {
  // Quit callbacks and hooks run first, while the services they may ask for still exist.
  Shutdown();
  // State and systems end newest first: a later one may use an earlier one.
  state_.clear();
  while (!stateOrder_.empty()) stateOrder_.pop_back();
  // From here FindService returns nullptr and Service aborts, even when called from the destructor
  // of a system ended below.
  services_.clear();
  while (!systems_.empty()) systems_.pop_back();
  hooks_.clear();
  alive_.reset();  // connections still held elsewhere now do nothing
  detail::ResetCoreRunState();
  // If a newer engine has taken over, it stays current when this one ends.
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
  assert(g_current != nullptr && "no engine is running");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::MissingService(const char* typeName) {
  int status = 0;
  // The returned buffer comes from malloc, so it is copied into name and then freed; on failure it
  // is null, the raw type name is used, and free does nothing.
  char* readable = abi::__cxa_demangle(typeName, nullptr, nullptr, &status);
  const std::string name = status == 0 && readable != nullptr ? readable : typeName;
  std::free(readable);
  Log::Error("Engine::Service: no system of type " + name +
             " was declared; add it to the engine's system list (see engine/core/engine.h)");
  std::abort();
}

void Engine::Step() { StepWithDelta(settings_.fixedDeltaTime); }

void Engine::StepWithDelta(double deltaSeconds) {
  // The clock moves before the first hook, so every phase sees the same times. With a time scale
  // of 0.5, a step of 0.02 s adds 0.01 to time and 0.02 to unscaledTime. A scale changed during
  // the frame first shows in the next frame's deltaTime.
  time_.frameCount += 1;
  time_.unscaledDeltaTime = deltaSeconds;
  time_.deltaTime = deltaSeconds * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += deltaSeconds;
  time_.realtimeSinceStartup += deltaSeconds;

  RunHooks(FramePhase::Input);
  RunHooks(FramePhase::SceneLoad);
  world_->RunStarts();
  RunHooks(FramePhase::Physics);
  world_->RunUpdates();
  world_->routines().Tick();
  RunHooks(FramePhase::Animation);
  RunHooks(FramePhase::Tweens);
  RunHooks(FramePhase::Audio);
  world_->RunLateUpdates();
  RunHooks(FramePhase::Render);
  world_->routines().TickEndOfFrame();
  world_->FlushDestroyed();
  RunHooks(FramePhase::EndOfFrame);
}

void Engine::Shutdown() {
  if (shutDown_) return;
  // Set before the callbacks, so a quit callback that calls Shutdown again returns at once.
  shutDown_ = true;
  world_->BroadcastQuit();
  RunHooks(FramePhase::Quit);
  world_->DestroyAll();
}

Connection Engine::AddHook(FramePhase phase, std::function<void()> hook) {
  const std::uint64_t id = nextHookId_++;
  Hook added{id, phase, makingRank_, std::move(hook), false};
  if (runningHooks_ > 0) {
    // It joins when the outermost phase ends: a Render hook added during Input still runs this
    // frame, an Input hook added then waits for the next.
    addedWhileRunning_.push_back(std::move(added));  // the list is being walked
  } else {
    InsertHook(std::move(added));
  }
  return Connection(alive_, [this, id] { RemoveHook(id); });
}

void Engine::InsertHook(Hook hook) {
  // After every hook of the same or an earlier rank: within a rank, the order added.
  auto at =
      std::upper_bound(hooks_.begin(), hooks_.end(), hook.rank, [](int rank, const Hook& h) { return rank < h.rank; });
  // With ranks 0, 2, 2 and kAfterSystems, a new hook of rank 2 goes in at index 3, behind its
  // equals.
  hooks_.insert(at, std::move(hook));
}

// Only marks the hook while a phase runs, because the callable may be the one executing now. Both
// lists are searched, since the hook may still be waiting to join.
void Engine::RemoveHook(std::uint64_t id) {
  for (auto& hook : hooks_) {
    if (hook.id == id) hook.removed = true;
  }
  for (auto& hook : addedWhileRunning_) {
    if (hook.id == id) hook.removed = true;
  }
  if (runningHooks_ == 0) DropRemovedHooks();
}

// Call only when runningHooks_ is 0: erasing and inserting move the elements a walk would be
// using. A waiting hook removed before it joined is never inserted.
void Engine::DropRemovedHooks() {
  std::erase_if(hooks_, [](const Hook& h) { return h.removed; });
  for (auto& hook : addedWhileRunning_) {
    if (!hook.removed) InsertHook(std::move(hook));
  }
  addedWhileRunning_.clear();
}

void Engine::RunHooks(FramePhase phase) {
  // Nothing is inserted or destroyed while the list is walked: hooks added now
  // join after the phase, removed ones are skipped and dropped after it.
  ++runningHooks_;
  for (const Hook& hook : hooks_) {
    if (hook.phase == phase && !hook.removed) hook.run();
  }
  // Phases can nest, as when a hook calls Shutdown and the Quit phase runs inside it; the count
  // then falls from 2 to 1 and the outer walk keeps its list intact.
  if (--runningHooks_ == 0) DropRemovedHooks();
}

// ---- Time ------------------------------------------------------------------

float Time::deltaTime() { return static_cast<float>(Engine::Current().time().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(Engine::Current().time().unscaledDeltaTime); }
float Time::timeScale() { return static_cast<float>(Engine::Current().time().timeScale); }
// A negative scale is stored as 0, which stops scaled time while unscaled time runs on.
void Time::SetTimeScale(float scale) { Engine::Current().time().timeScale = scale < 0.0f ? 0.0f : scale; }
float Time::time() { return static_cast<float>(Engine::Current().time().time); }
double Time::timeAsDouble() { return Engine::Current().time().time; }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().time().unscaledTime); }
double Time::unscaledTimeAsDouble() { return Engine::Current().time().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(Engine::Current().time().realtimeSinceStartup); }
std::uint64_t Time::frameCount() { return Engine::Current().time().frameCount; }

// ---- Application -----------------------------------------------------------

const std::filesystem::path& Application::persistentDataPath() {
  return Engine::Current().settings().persistentDataPath;
}
int Application::targetFrameRate() { return Engine::Current().settings().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { Engine::Current().SetTargetFrameRate(fps); }
bool Application::isHeadless() { return Engine::Current().settings().headless; }
// Only sets a flag that Step does not read, so the current frame still runs to its end.
void Application::Quit() { Engine::Current().RequestQuit(); }

}  // namespace engine
