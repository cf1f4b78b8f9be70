/*
 * Linear searches by exact name, where the first of any duplicates wins and the result is an index
 * or pointer into the vectors.
 */
#include "engine/anim/skeleton_data.h"

namespace engine::anim {

int SkeletonData::FindBone(std::string_view bone) const {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].name == bone) return static_cast<int>(i);
  }
  return -1;
}

int SkeletonData::FindSlot(std::string_view slot) const {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].name == slot) return static_cast<int>(i);
  }
  return -1;
}

const SkinData* SkeletonData::FindSkin(std::string_view skin) const {
  // Iterates by reference because the address is returned; a copy would be gone after the loop.
  for (const SkinData& s : skins) {
    if (s.name == skin) return &s;
  }
  return nullptr;
}

const AnimationData* SkeletonData::FindAnimation(std::string_view animation) const {
  for (const AnimationData& a : animations) {
    if (a.name == animation) return &a;
  }
  return nullptr;
}

}  // namespace engine::anim
