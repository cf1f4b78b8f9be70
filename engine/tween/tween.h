#pragma once
// Tweens: a value moves from where it is when the tween starts to an end
// value over a duration, along an ease, advanced once per frame in the
// engine's Tweens phase (after routines, before LateUpdate).
//
//   engine::Tweens::To(target, get, set, 1.0f, 0.3f).SetEase(engine::Ease::OutQuad).OnComplete(done);
//
// - The start value is read on the tween's first step (after its delay), so
//   a value set in the same frame the tween was made is where it starts.
// - A tween made before the Tweens phase of a frame takes its first step in
//   that same frame.
// - Loops: each loop lasts the duration; Yoyo runs every other loop backwards;
//   -1 loops forever. OnComplete runs once, after the last loop.
// - A tween whose target is destroyed ends quietly: no more values, no OnComplete.
// - Kill(false) stops where it is; Kill(true) jumps to the end value and runs OnComplete.
// - Scaled time by default (stops at time scale 0); SetUpdate(true) uses real time.
// - Making, stepping and ending a tween allocates nothing: the records are
//   reused (a handle knows the use it was made for) and the getters, setters
//   and callbacks are kept inside the record when they are small (a lambda
//   holding a handle or two and a few numbers).

#include <cstdint>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/small_function.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

struct TweenState;

/// A weak handle to one tween; a finished or killed tween's handle does nothing, even once its
/// record runs another tween.
class Tween {
 public:
  Tween() = default;
  Tween(std::weak_ptr<TweenState> state, std::uint32_t generation)
      : state_(std::move(state)), generation_(generation) {}

  Tween& SetEase(Ease ease);
  /// `loops` runs of the duration (-1 = forever, 0 or 1 = once).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// true: advance with unscaled (real) time.
  Tween& SetUpdate(bool unscaledTime);
  Tween& SetDelay(float seconds);
  Tween& OnComplete(Action<> callback);

  /// Ends the tween; with `complete` it first takes its end value and runs OnComplete.
  void Kill(bool complete = false);
  /// True until the tween completes, is killed or loses its target.
  [[nodiscard]] bool IsActive() const;

 private:
  /// The record while it still runs the tween this handle was made for.
  [[nodiscard]] std::shared_ptr<TweenState> Live() const;

  std::weak_ptr<TweenState> state_;
  std::uint32_t generation_ = 0;
};

/// Makes tweens on the running engine.
class Tweens {
 public:
  using Getter = SmallFunction<float()>;
  using Setter = SmallFunction<void(float)>;
  /// Applies an eased progress 0..1.
  using Apply = SmallFunction<void(float)>;
  /// Builds the per-step apply function when the tween starts (reads the start value).
  using Starter = SmallFunction<Apply()>;

  /// A float from getter() to `endValue`; `target` (may be none) ends the tween when destroyed.
  static Tween To(const Ref<Object>& target, Getter getter, Setter setter, float endValue, float duration);
  /// Any value: `start` is called on the first step and returns how to apply an eased progress 0..1.
  static Tween Custom(const Ref<Object>& target, Starter start, float duration);

  /// Stops every tween on `target`; with `complete` they take their end values and run OnComplete.
  static int Kill(const Object* target, bool complete = false);
  /// Number of tweens running on `target`.
  [[nodiscard]] static int CountOn(const Object* target);
  /// Number of running tweens.
  [[nodiscard]] static int ActiveCount();
};

}  // namespace engine
