#include "engine/anim/animation.h"

#include <algorithm>

namespace engine::anim {

void SampleKeys(std::span<const Key> keys, float time, int count, float* out) {
  // The first key after `time`; the segment is the one before it.
  const auto next =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  if (next == keys.begin() || next == keys.end()) {
    const Key& held = next == keys.begin() ? keys.front() : keys.back();
    std::copy_n(held.values, count, out);
    return;
  }
  const Key& from = *(next - 1);
  if (from.curve == Curve::Stepped) {
    std::copy_n(from.values, count, out);
    return;
  }
  const float k = (time - from.time) / (next->time - from.time);
  for (int i = 0; i < count; ++i) out[i] = from.values[i] + (next->values[i] - from.values[i]) * k;
}

void ApplyAnimation(const AnimationData& animation, float time, Skeleton& skeleton) {
  const SkeletonData& data = skeleton.data();
  float v[4];
  for (const BoneTimeline& timeline : animation.bones) {
    if (timeline.keys.empty()) continue;
    const BonePose& setup = data.bones[static_cast<std::size_t>(timeline.bone)].setup;
    BonePose& pose = skeleton.bone(timeline.bone);
    switch (timeline.property) {
      case BoneProperty::Rotate:
        SampleKeys(timeline.keys, time, 1, v);
        pose.rotation = setup.rotation + v[0];
        break;
      case BoneProperty::Translate:
        SampleKeys(timeline.keys, time, 2, v);
        pose.x = setup.x + v[0];
        pose.y = setup.y + v[1];
        break;
      case BoneProperty::Scale:
        SampleKeys(timeline.keys, time, 2, v);
        pose.scaleX = setup.scaleX * v[0];
        pose.scaleY = setup.scaleY * v[1];
        break;
    }
  }
  for (const ColorTimeline& timeline : animation.colors) {
    if (timeline.keys.empty()) continue;
    SampleKeys(timeline.keys, time, 4, v);
    skeleton.slot(timeline.slot).color = {v[0], v[1], v[2], v[3]};
  }
  for (const AttachmentTimeline& timeline : animation.attachments) {
    // Stepped by nature; before the first key the slot keeps its setup attachment.
    const auto next = std::upper_bound(timeline.keys.begin(), timeline.keys.end(), time,
                                       [](float t, const AttachmentKey& key) { return t < key.time; });
    if (next == timeline.keys.begin()) continue;
    skeleton.slot(timeline.slot).attachment = skeleton.FindAttachment(timeline.slot, (next - 1)->name);
  }
}

}  // namespace engine::anim
