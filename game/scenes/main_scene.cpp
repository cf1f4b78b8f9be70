#include "engine/core/scene_manager.h"
#include "foundation/boot/scene_index.h"
#include "game/scenes/game_scenes.h"
#include "game/ui/menu_decor_builder.h"
#include "game/ui/view_stack_builder.h"

namespace fighter {
namespace {

// The menus. The scene flow's first switch (on scene loaded) chooses the
// view actually shown; MenuView is what the manager opens on by itself.
void BuildMainScene() {
  BuildMenuDecor();
  BuildViewAndDialogManagers(ViewIndex::MenuView);
}

}  // namespace

void RegisterMainScene() { engine::SceneManager::RegisterScene(SceneIndex::MainScene, "Main", BuildMainScene); }

}  // namespace fighter
