/*
 * Looks the stage up by its tag; null when there is none.
 */
#include "battle/stage/map_info.h"

namespace fighter {

engine::Ref<MapInfo> MapInfo::FindStage() {
  auto stage = engine::GameObject::FindWithTag(kTag);
  if (!stage) return nullptr;
  return stage->GetComponent<MapInfo>();
}

}  // namespace fighter
