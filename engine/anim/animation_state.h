#pragma once
// Plays one animation at a time on a skeleton (one track) and tells listeners
// when it starts, completes a pass and reaches its events.
//
//   AnimationState state(data);
//   state.onEvent += [](const TrackEntry& entry, const EventKey& e) { if (e.name == "Hit") … };
//   state.SetAnimation("Atk_Combo_0", false);  // onStart runs now
//   state.Update(dt);                          // events and completion, in time order
//   state.Apply(skeleton);                     // setup pose, then the animation's pose
//
// Timing, per Update(delta) with delta scaled by timeScale:
// - A delta of 0 or less (a paused game) changes nothing and fires nothing.
// - Every event whose time the step passes fires once per pass, in time
//   order, however many it steps over; an event at 0 fires on the first step.
// - A looping animation completes at the end of every pass (after that
//   pass's events at its end, before the next pass's events at 0); one that
//   does not loop completes once and then holds its last pose.
// - A listener may set another animation; the old one's remaining events and
//   completions of that step are dropped.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/event.h"

namespace engine::anim {

/// The animation being played, as listeners see it.
struct TrackEntry {
  const AnimationData* animation = nullptr;
  bool loop = false;
  double trackTime = 0.0;  ///< seconds since it was set (scaled), not wrapped

  [[nodiscard]] const std::string& name() const { return animation->name; }
  /// Where in the animation the pose is: wrapped when looping, held at the end otherwise.
  [[nodiscard]] float animationTime() const;
};

class AnimationState {
 public:
  /// `data` must not be null.
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // ---- playing
  /// Replaces the current animation with `name` from its start; runs onStart.
  /// Unknown: false, logged, the current one goes on.
  bool SetAnimation(std::string_view name, bool loop);
  /// Stops playing; the skeleton keeps its last pose until reset.
  void ClearTrack();
  /// nullptr when nothing plays.
  [[nodiscard]] const TrackEntry* current() const { return playing_ ? &entry_ : nullptr; }
  /// The current animation's name; empty when nothing plays.
  [[nodiscard]] std::string_view currentName() const;

  /// Multiplies every delta; 0 freezes.
  float timeScale = 1.0f;

  // ---- frame
  /// Moves time on by `delta` seconds (times timeScale) and fires what it passes.
  void Update(float delta);
  /// Setup pose, then the current animation at its time. Nothing playing: setup pose.
  void Apply(Skeleton& skeleton) const;

  // ---- listeners (run inside SetAnimation and Update)
  Event<const TrackEntry&> onStart;
  Event<const TrackEntry&> onComplete;
  Event<const TrackEntry&, const EventKey&> onEvent;

 private:
  // Each returns false when a listener replaced or cleared the animation.
  bool FireEvents(double passStart, double from, double to, bool includeFrom);
  bool FireComplete();
  [[nodiscard]] bool Same(std::uint64_t generation) const { return generation_ == generation; }

  std::shared_ptr<const SkeletonData> data_;
  TrackEntry entry_;
  bool playing_ = false;
  bool fresh_ = false;            // no step yet: events at time 0 are still due
  bool completedOnce_ = false;    // for an animation that does not loop
  std::uint64_t generation_ = 0;  // bumped by every SetAnimation / ClearTrack
};

}  // namespace engine::anim
