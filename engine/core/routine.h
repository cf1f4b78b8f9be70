#pragma once
// Routines: C++20 coroutines owned by a component and resumed by the engine
// once per frame, after Update and before the tweens.
//
//   engine::Routine Blink() {
//     co_await engine::WaitForSeconds(0.5f);   // scaled game time
//     co_await engine::NextFrame();
//   }
//   StartCoroutine(Blink());                   // runs to the first wait at once
//
// Waits: NextFrame (next frame's routine step), EndOfFrame (after rendering of
// this frame), WaitForSeconds (scaled; a 0 s wait still ends next frame, even
// at time scale 0), WaitForSecondsRealtime, WaitUntil / WaitWhile (tested every
// routine step), a RoutineHandle (until that routine ends) and any async
// operation with `bool IsDone() const` (scene load, web request).

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/recycled_blocks.h"
#include "engine/core/small_function.h"

namespace engine {

class Component;
class RoutineScheduler;

enum class WaitKind { None, NextFrame, EndOfFrame, Condition };

struct RoutinePromise;

/// The coroutine type of a routine. Pass it to Component::StartCoroutine.
class Routine {
 public:
  using promise_type = RoutinePromise;
  using Handle = std::coroutine_handle<RoutinePromise>;

  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  /// Hands the coroutine frame over to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

/// A routine's wait condition; kept inside the promise when small (no heap for a wait).
using WaitCondition = SmallFunction<bool()>;

struct RoutinePromise {
  WaitKind wait = WaitKind::None;
  WaitCondition ready;          // for WaitKind::Condition
  bool readyWhenFalse = false;  // WaitWhile: the wait ends when `ready` turns false
  std::uint64_t waitFrame = 0;  // frame in which the wait began

  // Routine frames come and go every few frames: their memory is recycled (recycled_blocks.h).
  static void* operator new(std::size_t size) { return RecycledBlocks::Allocate(size); }
  static void operator delete(void* frame, std::size_t size) noexcept { RecycledBlocks::Free(frame, size); }

  Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception();

  /// Every awaitable below goes through here.
  void SetWait(WaitKind kind, WaitCondition condition, bool whenFalse = false);
  /// True when a Condition wait's condition says the wait is over.
  [[nodiscard]] bool ConditionMet() const { return !ready || ready() != readyWhenFalse; }
};

/// Shared state of one running routine; RoutineHandle watches it.
struct RoutineState {
  Routine::Handle coroutine;
  Component* owner = nullptr;
  std::string name;
  bool done = false;
  bool running = false;
};

/// A weak handle to a started routine: lets callers stop it or wait for it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  /// True while the routine has not ended or been stopped.
  [[nodiscard]] bool IsRunning() const {
    auto state = state_.lock();
    return state && !state->done;
  }
  [[nodiscard]] bool IsDone() const { return !IsRunning(); }
  explicit operator bool() const { return !state_.expired(); }
  [[nodiscard]] std::shared_ptr<RoutineState> state() const { return state_.lock(); }
  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
    return !a.state_.owner_before(b.state_) && !b.state_.owner_before(a.state_);
  }

 private:
  std::weak_ptr<RoutineState> state_;
};

// ---- awaitables ----------------------------------------------------------

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { h.promise().SetWait(WaitKind::NextFrame, nullptr); }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { h.promise().SetWait(WaitKind::EndOfFrame, nullptr); }
  void await_resume() const noexcept {}
};

/// Waits `seconds` of scaled game time.
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Waits `seconds` of real (unscaled) time.
struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  WaitCondition condition;
  explicit WaitUntil(WaitCondition c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { h.promise().SetWait(WaitKind::Condition, condition); }
  void await_resume() const noexcept {}
};

struct WaitWhile {
  WaitCondition condition;
  explicit WaitWhile(WaitCondition c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { h.promise().SetWait(WaitKind::Condition, condition, true); }
  void await_resume() const noexcept {}
};

/// Awaiting a started routine waits until it ends.
inline auto operator co_await(const RoutineHandle& routine) {
  return WaitUntil([routine] { return routine.IsDone(); });
}

/// Awaiting an async operation (anything with IsDone) waits until it is done.
template <class Op>
requires requires(const Op& op) {
  { op.IsDone() } -> std::convertible_to<bool>;
}
auto operator co_await(std::shared_ptr<Op> op) {
  return WaitUntil([op] { return op->IsDone(); });
}

}  // namespace engine

namespace engine {
/// Waits for any async operation or handle with IsDone(): `co_await WaitFor(request);`
template <class Op>
WaitUntil WaitFor(Op op) {
  if constexpr (requires { op->IsDone(); }) {
    return WaitUntil([op] { return op->IsDone(); });
  } else {
    return WaitUntil([op] { return op.IsDone(); });
  }
}
}  // namespace engine
