#include "engine/core/engine.h"

#include <cassert>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}  // namespace

Engine::Engine(EngineSettings settings) : settings_(std::move(settings)) {
  if (g_current != nullptr) Log::Error("A second engine was made while one runs; the newest takes over");
  g_current = this;
  if (!settings_.persistentDataPath.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(settings_.persistentDataPath, ec);
    if (ec) Log::Error("Cannot make the data folder " + settings_.persistentDataPath.string() + ": " + ec.message());
  }
  if (!settings_.resourcePath.empty()) Resources::SetRoot(settings_.resourcePath);
  Random::InitState(settings_.seed);
}

Engine::~Engine() {
  Shutdown();
  // Services end newest first: a later one may use an earlier one.
  services_.clear();
  while (!serviceOrder_.empty()) serviceOrder_.pop_back();
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
  assert(g_current != nullptr && "no engine is running");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::Step() { StepWithDelta(settings_.fixedDeltaTime); }

void Engine::StepWithDelta(double deltaSeconds) {
  time_.frameCount += 1;
  time_.unscaledDeltaTime = deltaSeconds;
  time_.deltaTime = deltaSeconds * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += deltaSeconds;
  time_.realtimeSinceStartup += deltaSeconds;

  RunHooks(FramePhase::Input);
  if (sceneStep_) sceneStep_();
  world_.RunStarts();
  world_.RunUpdates();
  world_.routines().Tick();
  RunHooks(FramePhase::Tweens);
  world_.RunLateUpdates();
  RunHooks(FramePhase::Render);
  world_.routines().TickEndOfFrame();
  world_.FlushDestroyed();
  RunHooks(FramePhase::EndOfFrame);
}

void Engine::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  world_.BroadcastQuit();
  RunHooks(FramePhase::Quit);
  world_.DestroyAll();
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
  const int id = nextHookId_++;
  hooks_.push_back(Hook{id, phase, std::move(hook)});
  return id;
}

void Engine::RemoveHook(int id) {
  for (auto it = hooks_.begin(); it != hooks_.end(); ++it) {
    if (it->id != id) continue;
    if (runningHooks_ > 0) {
      it->run = nullptr;  // the running phase may still be walking the list
    } else {
      hooks_.erase(it);
    }
    return;
  }
}

void Engine::RunHooks(FramePhase phase) {
  // Hooks added while the phase runs wait for the next frame; removed ones are skipped.
  ++runningHooks_;
  const size_t count = hooks_.size();
  for (size_t i = 0; i < count; ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].run) continue;
    auto run = hooks_[i].run;  // the hook may remove itself
    run();
  }
  if (--runningHooks_ == 0) std::erase_if(hooks_, [](const Hook& h) { return !h.run; });
}

// ---- Time ------------------------------------------------------------------

float Time::deltaTime() { return static_cast<float>(Engine::Current().time().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(Engine::Current().time().unscaledDeltaTime); }
float Time::timeScale() { return static_cast<float>(Engine::Current().time().timeScale); }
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
void Application::Quit() { Engine::Current().RequestQuit(); }

}  // namespace engine
