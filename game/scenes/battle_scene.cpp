#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/boot/scene_index.h"
#include "game/scenes/game_scenes.h"

namespace fighter {
namespace {

void BuildBattleScene() { engine::GameObject::Create("Battle"); }

}  // namespace

void RegisterBattleScene() { engine::SceneManager::RegisterScene(SceneIndex::Battle, "Battle", BuildBattleScene); }

}  // namespace fighter
