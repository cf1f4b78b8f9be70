/*
 * Registers a scene whose builder does nothing, so it adds no objects.
 */
#include "engine/core/scene_manager.h"
#include "foundation/boot/scene_index.h"
#include "game/scenes/game_scenes.h"

namespace fighter {

void RegisterEmptyScene() {
  engine::SceneManager::RegisterScene(SceneIndex::EmptyScene, "Empty", [] {});
}

}  // namespace fighter
