/*
 * Sets up screen navigation for a scene: first the two pools with their templates, then a canvas
 * with its manager for views and another for dialogs.
 */
#include "game/ui/view_stack_builder.h"

#include "engine/core/game_object.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/dialog_templates.h"
#include "game/ui/view_templates.h"
#include "navigation/dialogs/dialog_manager.h"
#include "navigation/views/view_container_object.h"
#include "navigation/views/view_manager.h"

namespace fighter {

void BuildViewAndDialogManagers(ViewIndex firstView) {
  // The pools are filled before either manager exists, so a manager finds its templates from its
  // first moment.
  AddViewTemplates(*engine::SpawnPool::Create(ViewManager::kPoolName));
  AddDialogTemplates(*engine::SpawnPool::Create(DialogManager::kPoolName));

  auto views = engine::ui::CreateCanvas("ViewManager", kViewsSortingOrder);
  views->AddComponent<ViewContainerObject>();
  views->AddComponent<ViewManager>()->currentViewIndex = firstView;

  engine::ui::CreateCanvas("DialogManager", kDialogsSortingOrder)->AddComponent<DialogManager>();
}

}  // namespace fighter
