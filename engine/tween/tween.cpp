#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/tween/tween_state.h"

namespace engine {

// ---- state -----------------------------------------------------------------

bool TweenState::TargetGone() const {
  if (!hasTarget) return false;
  auto object = target.lock();
  return !object || object->IsDestroyed();
}

float TweenState::ProgressAt(float time) const {
  if (duration <= 0.0f) return FinalProgress();
  const float loopsDone = time / duration;
  int loop = static_cast<int>(std::floor(loopsDone));
  float within = loopsDone - static_cast<float>(loop);
  if (loops > 0 && loop >= loops) {
    loop = loops - 1;
    within = 1.0f;
  }
  const bool backwards = loopType == LoopType::Yoyo && (loop % 2) == 1;
  return backwards ? 1.0f - within : within;
}

float TweenState::FinalProgress() const {
  const bool endsBackwards = loopType == LoopType::Yoyo && loops > 0 && (loops % 2) == 0;
  return endsBackwards ? 0.0f : 1.0f;
}

void TweenState::Begin() {
  if (!apply && start) apply = start();
}

// ---- system ----------------------------------------------------------------

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(FramePhase::Tweens, [this] {
    const TimeState& time = engine_.time();
    Step(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
  });
}

TweenSystem::~TweenSystem() = default;

std::shared_ptr<TweenState> TweenSystem::Add(std::shared_ptr<TweenState> state) {
  tweens_.push_back(state);
  return state;
}

void TweenSystem::Finish(TweenState& state, bool complete) {
  if (state.done) return;
  state.done = true;
  if (!complete || state.TargetGone()) return;
  state.Begin();
  if (state.apply) state.apply(Evaluate(state.ease, state.FinalProgress()));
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
    if (state->delayElapsed < state->delay) {
      state->delayElapsed += delta;
      if (state->delayElapsed < state->delay - 1e-5f) continue;
      delta = std::max(0.0f, state->delayElapsed - state->delay);
    }
    state->Begin();
    state->elapsed += delta;
    const bool forever = state->loops < 0;
    const float total = state->duration * static_cast<float>(std::max(1, state->loops));
    // Frame times add up with rounding error; a hair short of the end is the end.
    if (!forever && state->elapsed >= total - 1e-5f) {
      Finish(*state, true);
      continue;
    }
    if (state->apply) state->apply(Evaluate(state->ease, state->ProgressAt(state->elapsed)));
  }
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return s->done; }), tweens_.end());
}

// ---- handle ----------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
  if (auto s = state_.lock()) s->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto s = state_.lock()) {
    s->loops = loops == 0 ? 1 : loops;
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (auto s = state_.lock()) s->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto s = state_.lock()) s->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::OnComplete(Action<> callback) {
  if (auto s = state_.lock()) s->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (auto s = state_.lock()) TweenSystem::Finish(*s, complete);
}

bool Tween::IsActive() const {
  auto s = state_.lock();
  return s && !s->done && !s->TargetGone();
}

// ---- factory ---------------------------------------------------------------

Tween Tweens::Custom(const Ref<Object>& target, Starter start, float duration) {
  auto state = std::make_shared<TweenState>();
  state->target = target.weak();
  state->hasTarget = !target.weak().expired();
  state->targetKey = target.get();
  state->start = std::move(start);
  state->duration = std::max(0.0f, duration);
  return Tween(Engine::Current().Service<TweenSystem>().Add(std::move(state)));
}

Tween Tweens::To(const Ref<Object>& target, Getter getter, Setter setter, float endValue, float duration) {
  return Custom(
      target,
      [getter = std::move(getter), setter = std::move(setter), endValue]() -> std::function<void(float)> {
        const float from = getter();
        return [setter, from, endValue](float k) { setter(from + (endValue - from) * k); };
      },
      duration);
}

int Tweens::Kill(const Object* target, bool complete) {
  if (target == nullptr || !Engine::HasCurrent()) return 0;
  auto snapshot = Engine::Current().Service<TweenSystem>().tweens();
  int killed = 0;
  for (auto& state : snapshot) {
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
