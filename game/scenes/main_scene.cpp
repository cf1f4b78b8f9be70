#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/ui_builder.h"
#include "foundation/boot/scene_index.h"
#include "game/scenes/game_scenes.h"
#include "game/ui/dialog_templates.h"
#include "game/ui/view_templates.h"
#include "menus/dialogs/dialog_manager.h"
#include "menus/views/view_container_object.h"
#include "menus/views/view_manager.h"

namespace fighter {
namespace {

// Views draw at the bottom, dialogs over them; the fade cover and the loading
// screens (boot scene) lie above both.
constexpr int kViewsSortingOrder = 0;
constexpr int kDialogsSortingOrder = 100;

void BuildMainScene() {
  AddViewTemplates(*engine::SpawnPool::Create(ViewManager::kPoolName));
  AddDialogTemplates(*engine::SpawnPool::Create(DialogManager::kPoolName));

  auto views = engine::ui::CreateCanvas("ViewManager", kViewsSortingOrder);
  views->AddComponent<ViewContainerObject>();
  views->AddComponent<ViewManager>()->currentViewIndex = ViewIndex::MenuView;

  engine::ui::CreateCanvas("DialogManager", kDialogsSortingOrder)->AddComponent<DialogManager>();
}

}  // namespace

void RegisterMainScene() { engine::SceneManager::RegisterScene(SceneIndex::MainScene, "Main", BuildMainScene); }

}  // namespace fighter
