#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animation.h"
#include "engine/core/log.h"

namespace engine::anim {
namespace {

// A step that crosses more passes than this (a huge delta over a tiny animation) fires only
// the last ones: the listeners could not tell them apart and the frame must end.
constexpr std::int64_t kMaxPassesPerStep = 1000;

}  // namespace

float TrackEntry::animationTime() const {
  const double duration = animation->duration;
  if (duration <= 0.0) return 0.0f;
  if (!loop) return static_cast<float>(std::min(trackTime, duration));
  return static_cast<float>(std::fmod(trackTime, duration));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

bool AnimationState::SetAnimation(std::string_view name, bool loop) {
  const AnimationData* animation = data_->FindAnimation(name);
  if (animation == nullptr) {
    Log::Error("Skeleton '" + data_->name + "' has no animation '" + std::string(name) + "'");
    return false;
  }
  ++generation_;
  entry_ = TrackEntry{animation, loop, 0.0};
  playing_ = true;
  fresh_ = true;
  completedOnce_ = false;
  const TrackEntry started = entry_;  // listeners may replace entry_
  onStart.Invoke(started);
  return true;
}

void AnimationState::ClearTrack() {
  ++generation_;
  playing_ = false;
}

std::string_view AnimationState::currentName() const {
  return playing_ ? std::string_view(entry_.name()) : std::string_view();
}

bool AnimationState::FireEvents(double passStart, double from, double to, bool includeFrom) {
  const std::uint64_t generation = generation_;
  const TrackEntry entry = entry_;
  for (const EventKey& event : entry.animation->events) {
    const double at = passStart + event.time;
    if (at > to) break;  // sorted by time
    if (at < from || (at == from && !includeFrom)) continue;
    onEvent.Invoke(entry, event);
    if (!Same(generation)) return false;
  }
  return true;
}

bool AnimationState::FireComplete() {
  const std::uint64_t generation = generation_;
  const TrackEntry entry = entry_;
  onComplete.Invoke(entry);
  return Same(generation);
}

void AnimationState::Update(float delta) {
  const double step = static_cast<double>(delta) * timeScale;
  if (!playing_ || !(step > 0.0)) return;
  const double from = entry_.trackTime;
  const double to = from + step;
  entry_.trackTime = to;
  const bool includeFrom = fresh_;
  fresh_ = false;
  const double duration = entry_.animation->duration;

  if (!entry_.loop) {
    if (completedOnce_) return;
    if (!FireEvents(0.0, from, std::min(to, duration), includeFrom)) return;
    if (to >= duration) {
      completedOnce_ = true;
      FireComplete();
    }
    return;
  }
  if (duration <= 0.0) {
    // Nothing to travel: every step is one whole pass.
    if (FireEvents(0.0, 0.0, 0.0, true)) FireComplete();
    return;
  }
  const auto firstPass = static_cast<std::int64_t>(std::floor(from / duration));
  const auto lastPass = static_cast<std::int64_t>(std::floor(to / duration));
  for (std::int64_t pass = std::max(firstPass, lastPass - kMaxPassesPerStep); pass <= lastPass; ++pass) {
    const double start = static_cast<double>(pass) * duration;
    const double end = start + duration;
    if (!FireEvents(start, std::max(from, start), std::min(to, end), includeFrom || from < start)) return;
    if (end > from && end <= to && !FireComplete()) return;
  }
}

void AnimationState::Apply(Skeleton& skeleton) const {
  skeleton.SetToSetupPose();
  if (playing_) ApplyAnimation(*entry_.animation, entry_.animationTime(), skeleton);
}

}  // namespace engine::anim
