/*
 * Finds a hit by index; the returned pointer points into hitDataList, so it is valid only while
 * that list is unchanged.
 */
#include "battle/data/character_info.h"

namespace fighter {

const HitData* CharacterInfo::FindHitData(HitDataIndexName index) const {
  for (const HitData& hit : hitDataList) {
    if (hit.index == index) return &hit;
  }
  return nullptr;
}

}  // namespace fighter
