/*
 * Advances running tweens each frame and applies their eased values through callables kept in
 * reusable records. The factory functions fill a record taken from TweenSystem's list, and the
 * handle they return reaches it through a weak pointer plus a generation number. Step, hooked to
 * the Tweens phase, takes a record through delay, start, looping progress and end; a natural end
 * and both Kill functions go through Finish. Ending only marks a record done: it stays in the list
 * until the sweep that closes a Step, so code that walks the list has to test `done`.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/tween/tween_state.h"

namespace engine {

// ---- state -----------------------------------------------------------------

bool TweenState::TargetGone() const {
  // An expired weak pointer looks the same for a destroyed target and for no target at all;
  // hasTarget tells them apart.
  if (!hasTarget) return false;
  auto object = target.lock();
  return !object || object->IsDestroyed();
}

float TweenState::ProgressAt(float time) const {
  // Also keeps the division below away from zero.
  if (duration <= 0.0f) return FinalProgress();
  // With a duration of 2 and Yoyo, time 2.5 gives 1.25 loops: loop 1 with 0.25 inside it, which
  // plays backwards as 0.75.
  const float loopsDone = time / duration;
  int loop = static_cast<int>(std::floor(loopsDone));
  float within = loopsDone - static_cast<float>(loop);
  // At exactly the total time the floor names a loop past the last one, so the last loop at full
  // progress is used instead, which agrees with FinalProgress.
  if (loops > 0 && loop >= loops) {
    loop = loops - 1;
    within = 1.0f;
  }
  const bool backwards = loopType == LoopType::Yoyo && (loop % 2) == 1;
  return backwards ? 1.0f - within : within;
}

float TweenState::FinalProgress() const {
  // An even number of Yoyo runs ends where it began: 2 loops finish at progress 0, 3 loops at 1.
  // Endless tweens count as ending at 1.
  const bool endsBackwards = loopType == LoopType::Yoyo && loops > 0 && (loops % 2) == 0;
  return endsBackwards ? 0.0f : 1.0f;
}

void TweenState::Begin() {
  if (started) return;
  started = true;
  if (getter) {
    from = getter();
  } else if (start) {
    apply = start();
  }
}

void TweenState::ApplyProgress(float eased) {
  if (setter) {
    setter(from + (to - from) * eased);
  } else if (apply) {
    apply(eased);
  }
}

void TweenState::Release() {
  target.reset();
  getter = nullptr;
  setter = nullptr;
  start = nullptr;
  apply = nullptr;
  onComplete = nullptr;
}

// ---- system ----------------------------------------------------------------

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
  tweens_.reserve(kReservedRecords);
  free_.reserve(kReservedRecords);
  // When these are all in use Make allocates more, and those join the free list as they end, so
  // the pool grows to the peak number in use.
  for (std::size_t i = 0; i < kPreparedRecords; ++i) free_.push_back(std::make_shared<TweenState>());
  hook_ = engine_.AddHook(FramePhase::Tweens, [this] {
    const TimeState& time = engine_.time();
    Step(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
  });
}

TweenSystem::~TweenSystem() = default;

const std::shared_ptr<TweenState>& TweenSystem::Make() {
  if (free_.empty()) {
    tweens_.push_back(std::make_shared<TweenState>());
  } else {
    tweens_.push_back(std::move(free_.back()));
    free_.pop_back();
  }
  TweenState& state = *tweens_.back();
  // The count is carried over the reset and raised by one, so handles from the record's earlier
  // use stop matching in Live.
  const std::uint32_t generation = state.generation + 1;
  state = TweenState{};  // the callables were let go when the last use ended: nothing to free
  state.generation = generation;
  return tweens_.back();
}

void TweenSystem::Finish(TweenState& state, bool complete) {
  if (state.done) return;
  // Set before any callable runs, so a Kill made from the setter or from onComplete returns at the
  // check above and cannot complete the tween twice.
  state.done = true;
  if (!complete || state.TargetGone()) return;
  // Kill(true) can come before the first step, even during the delay, and the end value is
  // computed from the start value that Begin reads.
  state.Begin();
  state.ApplyProgress(Evaluate(state.ease, state.FinalProgress()));
  SafeInvoke(state.onComplete);
}

void TweenSystem::Step(float scaledDelta, float unscaledDelta) {
  // Tweens made by callbacks during this step wait for the next frame.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count && i < tweens_.size(); ++i) {
    auto state = tweens_[i];  // keeps it alive through its callbacks
    if (state->done) continue;
    if (state->TargetGone()) {
      state->done = true;
      continue;
    }
    float delta = state->unscaled ? unscaledDelta : scaledDelta;
    // Only the part of the frame beyond the delay is played: with a delay of 0.1 and 0.112
    // elapsed, the tween advances by 0.012.
    if (state->delayElapsed < state->delay) {
      state->delayElapsed += delta;
      if (state->delayElapsed < state->delay - 1e-5f) continue;
      delta = std::max(0.0f, state->delayElapsed - state->delay);
    }
    state->Begin();
    state->elapsed += delta;
    const bool forever = state->loops < 0;
    // Three loops of 0.5 last 1.5. With a zero duration the total is 0, so a tween that is not
    // endless finishes on its first step after the delay.
    const float total = state->duration * static_cast<float>(std::max(1, state->loops));
    // Frame times add up with rounding error; a hair short of the end is the end.
    if (!forever && state->elapsed >= total - 1e-5f) {
      Finish(*state, true);
      continue;
    }
    state->ApplyProgress(Evaluate(state->ease, state->ProgressAt(state->elapsed)));
  }
  // Ended records go to the free list, the running ones keep their order.
  auto kept = tweens_.begin();
  // Compacts in place: `kept` never runs ahead of the record being read, so no running record is
  // overwritten before it has moved.
  for (auto& state : tweens_) {
    if (state->done) {
      state->Release();
      free_.push_back(std::move(state));
    } else {
      *kept++ = std::move(state);
    }
  }
  tweens_.erase(kept, tweens_.end());
}

// ---- handle ----------------------------------------------------------------

std::shared_ptr<TweenState> Tween::Live() const {
  auto state = state_.lock();
  // An ended record still matches until Make reuses it, so IsActive and Finish test `done`
  // themselves.
  return state && state->generation == generation_ ? state : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto s = Live()) s->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto s = Live()) {
    // Zero becomes one run, which leaves positive counts as finite and negative ones as endless,
    // the split Step and ProgressAt rely on.
    s->loops = loops == 0 ? 1 : loops;
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (auto s = Live()) s->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto s = Live()) s->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::OnComplete(Action<> callback) {
  if (auto s = Live()) s->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (auto s = Live()) TweenSystem::Finish(*s, complete);
}

bool Tween::IsActive() const {
  auto s = Live();
  return s && !s->done && !s->TargetGone();
}

// ---- factory ---------------------------------------------------------------

namespace {
TweenState& Prepare(TweenState& state, const Ref<Object>& target, float duration) {
  state.target = target.weak();
  state.hasTarget = !target.weak().expired();
  state.targetKey = target.get();
  state.duration = std::max(0.0f, duration);
  return state;
}
}  // namespace

Tween Tweens::Custom(const Ref<Object>& target, Starter start, float duration) {
  // This refers to an element of the running list, so the record must be filled and the handle
  // built before another tween is made.
  const std::shared_ptr<TweenState>& record = Engine::Current().Service<TweenSystem>().Make();
  Prepare(*record, target, duration).start = std::move(start);
  return {record, record->generation};
}

Tween Tweens::To(const Ref<Object>& target, Getter getter, Setter setter, float endValue, float duration) {
  const std::shared_ptr<TweenState>& record = Engine::Current().Service<TweenSystem>().Make();
  TweenState& state = Prepare(*record, target, duration);
  state.getter = std::move(getter);
  state.setter = std::move(setter);
  state.to = endValue;
  return {record, record->generation};
}

int Tweens::Kill(const Object* target, bool complete) {
  if (target == nullptr || !Engine::HasCurrent()) return 0;
  // By index, without a copy: an OnComplete may make tweens (they are not this call's), and a
  // record leaves the list only in Step.
  auto& tweens = Engine::Current().Service<TweenSystem>().tweens();
  const std::size_t count = tweens.size();
  int killed = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<TweenState> state = tweens[i];  // held through its OnComplete
    if (state->done || state->targetKey != target || state->TargetGone()) continue;
    TweenSystem::Finish(*state, complete);
    ++killed;
  }
  return killed;
}

int Tweens::CountOn(const Object* target) {
  int count = 0;
  for (auto& state : Engine::Current().Service<TweenSystem>().tweens()) {
    if (!state->done && state->targetKey == target && !state->TargetGone()) ++count;
  }
  return count;
}

int Tweens::ActiveCount() {
  int count = 0;
  for (auto& state : Engine::Current().Service<TweenSystem>().tweens()) {
    if (!state->done && !state->TargetGone()) ++count;
  }
  return count;
}

}  // namespace engine
