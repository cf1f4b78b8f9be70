#pragma once
// Sampling an animation's timelines and posing a skeleton with it.
//
// Bone values are relative to the setup pose: a rotate key's angle is added to
// the setup rotation, a translate key's x, y to the setup position, a scale
// key's x, y multiply the setup scale. Slot colours are absolute. Before its
// first key a timeline holds the first value, after its last the last one.
// Angles are interpolated as written (no shortest-way wrap), so a key pair
// 0 -> 270 turns three quarters.

#include <span>

#include "engine/anim/skeleton.h"
#include "engine/anim/skeleton_data.h"

namespace engine::anim {

/// The first `count` values of `keys` at `time`; `keys` sorted and not empty.
void SampleKeys(std::span<const Key> keys, float time, int count, float* out);

/// Poses `skeleton` with `animation` at `time` (seconds from its start, inside [0, duration]).
/// Only what the animation keys is touched; reset to the setup pose first for a clean pose.
void ApplyAnimation(const AnimationData& animation, float time, Skeleton& skeleton);

}  // namespace engine::anim
