/*
 * Starts coroutines, parks each on a wait and resumes it when that wait is over. An awaitable's
 * await_suspend stores its wait in the promise through SetWait; Tick and TickEndOfFrame read it
 * back and call Resume, which runs one step up to the next wait. Stopping and normal completion
 * both end in Finish, which marks the state done and destroys the coroutine frame. Ended entries
 * stay in routines_ until Reap or StopAll removes them, so the index loops keep their place while
 * routines stop one another.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/routine_scheduler.h"

namespace engine {
namespace {
// Waits end when at least this close to their length, so that 15 frames of
// 1/30 s make a 0.5 s wait despite rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Logging instead of rethrowing lets the coroutine reach its final suspend point, so Resume finds
// it done and finishes it like one that returned.
void RoutinePromise::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in routine: ") + e.what());
  } catch (...) {
    Log::Error("Unknown exception in routine");
  }
}

void RoutinePromise::SetWait(WaitKind kind, WaitCondition condition, bool whenFalse) {
  wait = kind;
  ready = std::move(condition);
  readyWhenFalse = whenFalse;
  // For NextFrame and Condition waits Tick compares this with the current frame: a wait begun in
  // frame 10 can end in frame 11 at the earliest.
  waitFrame = Engine::Current().time().frameCount;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  const double end = Engine::Current().time().time + seconds - kTimeEpsilon;
  const std::uint64_t startFrame = Engine::Current().time().frameCount;
  h.promise().SetWait(WaitKind::Condition, [end, startFrame] {
    const TimeState& t = Engine::Current().time();
    // The frame test keeps a 0 s wait, whose end already lies just in the past, from being over in
    // the frame it began.
    return t.frameCount > startFrame && t.time >= end;
  });
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  const double end = Engine::Current().time().realtimeSinceStartup + seconds - kTimeEpsilon;
  const std::uint64_t startFrame = Engine::Current().time().frameCount;
  h.promise().SetWait(WaitKind::Condition, [end, startFrame] {
    const TimeState& t = Engine::Current().time();
    return t.frameCount > startFrame && t.realtimeSinceStartup >= end;
  });
}

// ---- scheduler -------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner, std::string name) {
  auto state = std::allocate_shared<RoutineState>(RecycledAllocator<RoutineState>());
  state->coroutine = routine.Release();
  state->owner = owner;
  state->name = std::move(name);
  // Listed before its first step, so StopNamed and StopAllOf can find the routine while that step
  // runs.
  routines_.push_back(state);
  RoutineHandle handle(state);
  Resume(state);
  return handle;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->done || state->running) return;
  auto& promise = state->coroutine.promise();
  // Cleared before resuming, because the step itself records the next wait here.
  promise.wait = WaitKind::None;
  promise.ready = nullptr;
  promise.readyWhenFalse = false;
  state->running = true;
  state->coroutine.resume();
  state->running = false;
  // The second test catches a routine stopped during its own step: Finish could only mark it then,
  // and its frame is destroyed here, once it has suspended.
  if (state->coroutine.done() || state->done) Finish(*state);
}

void RoutineScheduler::Finish(RoutineState& state) {
  state.done = true;
  if (state.running) return;  // destroyed once its current step returns
  if (state.coroutine) {
    state.coroutine.destroy();
    // The null handle keeps a second Finish from destroying the frame again.
    state.coroutine = {};
  }
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
  if (auto state = routine.state()) Finish(*state);
}

// Index loops without copies: ending a routine may start another (the list grows), and a
// routine leaves the list only in Reap.
void RoutineScheduler::StopNamed(const Component* owner, std::string_view name) {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RoutineState& state = *routines_[i];
    if (state.owner == owner && state.name == name) Finish(state);
  }
}

void RoutineScheduler::StopAllOf(const Component* owner) {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i]->owner == owner) Finish(*routines_[i]);
  }
}

void RoutineScheduler::StopAll() {
  // Loops over a copy, since destroying a frame runs the destructors of its locals, which may
  // change routines_.
  for (auto& state : std::vector(routines_)) Finish(*state);
  routines_.clear();
}

void RoutineScheduler::Tick() {
  const std::uint64_t frame = Engine::Current().time().frameCount;
  // Routines started during this tick wait for the next one.
  const std::size_t count = routines_.size();
  // The size is tested again because a resumed routine may call StopAll, which empties the list.
  for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
    RoutineState* state = routines_[i].get();
    if (state->done || state->running) continue;
    auto& promise = state->coroutine.promise();
    bool ready = false;
    switch (promise.wait) {
      case WaitKind::None:
        ready = true;
        break;
      case WaitKind::NextFrame:
        ready = frame > promise.waitFrame;
        break;
      case WaitKind::EndOfFrame:
        ready = false;
        break;
      case WaitKind::Condition:
        ready = frame > promise.waitFrame && promise.ConditionMet();
        break;
    }
    if (ready) Resume(std::shared_ptr<RoutineState>(routines_[i]));  // held while it runs
  }
  Reap();
}

void RoutineScheduler::TickEndOfFrame() {
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
    const RoutineState& state = *routines_[i];
    // No frame test here: an end-of-frame wait begun during this frame's Tick ends in the same
    // frame.
    if (!state.done && !state.running && state.coroutine.promise().wait == WaitKind::EndOfFrame) {
      Resume(std::shared_ptr<RoutineState>(routines_[i]));
    }
  }
  Reap();
}

void RoutineScheduler::Reap() {
  std::erase_if(routines_, [](const auto& state) { return state->done && !state->running; });
}

// Includes routines that are waiting, but not ended ones still to be reaped.
std::size_t RoutineScheduler::runningCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->done; }));
}

}  // namespace engine
