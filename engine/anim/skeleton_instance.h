#pragma once
// A skeleton with its animation state: what both components (world and UI)
// hold. Tick advances the state, poses the skeleton and computes the world
// transforms: once per frame, from the animation system.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"

namespace engine::anim {

class SkeletonInstance {
 public:
  /// Loads "Skeletons/<name>"-style `path` (shared data); false, logged, and empty when refused.
  /// Refused (false, logged, unchanged) from a listener inside this instance's own Tick.
  bool Load(std::string_view path);
  /// Uses data already loaded; `data` must not be null. Refused like Load inside Tick.
  bool Use(std::shared_ptr<const SkeletonData> data);
  [[nodiscard]] bool valid() const { return skeleton_.has_value(); }

  /// Only when valid().
  [[nodiscard]] Skeleton& skeleton() { return *skeleton_; }
  [[nodiscard]] const Skeleton& skeleton() const { return *skeleton_; }
  [[nodiscard]] AnimationState& state() { return *state_; }
  [[nodiscard]] const AnimationState& state() const { return *state_; }

  /// Multiplies the delta on top of the state's own timeScale.
  float timeScale = 1.0f;

  /// One frame: state update (events fire here), pose, world transforms. Empty: nothing.
  void Tick(float scaledDelta);

 private:
  std::optional<Skeleton> skeleton_;
  std::optional<AnimationState> state_;
  bool ticking_ = false;  // the state's listeners are running: it must not be replaced
};

}  // namespace engine::anim
