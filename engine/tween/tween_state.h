#pragma once
// Inside of a tween, shared by the handle and the tween system.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine {

class Engine;

/// One tween's record. The system reuses records: `generation` counts the uses, so a handle
/// made for an earlier use does nothing.
struct TweenState {
  std::uint32_t generation = 0;
  std::weak_ptr<Object> target;
  bool hasTarget = false;
  const Object* targetKey = nullptr;  // identity for Kill(target), never dereferenced
  // A float tween (Tweens::To) reads `getter` when it starts and sets `from` + (`to` - `from`) * k;
  // any other (Tweens::Custom) has `start` build `apply` when it starts.
  Tweens::Getter getter;
  Tweens::Setter setter;
  float from = 0.0f;
  float to = 0.0f;
  Tweens::Starter start;
  Tweens::Apply apply;
  bool started = false;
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
  /// Reads the start value (once).
  void Begin();
  /// Sets the value at an eased progress.
  void ApplyProgress(float eased);
  /// Lets go of the callables and the target, so what they hold is freed with the tween's end.
  void Release();
};

/// The per-engine list of running tweens, stepped in the Tweens phase.
class TweenSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem();
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  /// A fresh record (a reused one when there is one) at the end of the running list; the
  /// reference lasts until the list next changes.
  const std::shared_ptr<TweenState>& Make();
  void Step(float scaledDelta, float unscaledDelta);
  /// Ends a tween; with `complete` it takes its end value and runs OnComplete.
  static void Finish(TweenState& state, bool complete);
  [[nodiscard]] std::vector<std::shared_ptr<TweenState>>& tweens() { return tweens_; }

  /// Records made when the system starts and room in the lists, so tweens in a frame allocate nothing.
  static constexpr std::size_t kPreparedRecords = 64;
  static constexpr std::size_t kReservedRecords = 256;

 private:
  Engine& engine_;
  Connection hook_;
  std::vector<std::shared_ptr<TweenState>> tweens_;  // running, in the order they were made
  std::vector<std::shared_ptr<TweenState>> free_;    // ended, ready for reuse
};

}  // namespace engine
