#pragma once
// Inside of a tween, shared by the handle and the tween system.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

class Engine;

struct TweenState {
  std::weak_ptr<Object> target;
  bool hasTarget = false;
  const Object* targetKey = nullptr;  // identity for Kill(target), never dereferenced
  Tweens::Starter start;
  std::function<void(float)> apply;  // set on the first step
  float duration = 0.0f;
  float delay = 0.0f;
  float elapsed = 0.0f;  // after the delay
  float delayElapsed = 0.0f;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  Action<> onComplete;
  bool done = false;

  [[nodiscard]] bool TargetGone() const;
  /// The progress (0..1, before easing) at `elapsed`, with loops and yoyo.
  [[nodiscard]] float ProgressAt(float time) const;
  /// Eased progress of the very end.
  [[nodiscard]] float FinalProgress() const;
  void Begin();
};

/// The per-engine list of running tweens, stepped in the Tweens phase.
class TweenSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  std::shared_ptr<TweenState> Add(std::shared_ptr<TweenState> state);
  void Step(float scaledDelta, float unscaledDelta);
  /// Ends a tween; with `complete` it takes its end value and runs OnComplete.
  static void Finish(TweenState& state, bool complete);
  [[nodiscard]] std::vector<std::shared_ptr<TweenState>>& tweens() { return tweens_; }

 private:
  Engine& engine_;
  Connection hook_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
