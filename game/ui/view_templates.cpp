/*
 * Gathers the templates of all views into one pool by calling the function of each screen group;
 * only the empty view is built here.
 */
#include "game/ui/view_templates.h"

#include "engine/core/game_object.h"
#include "engine/platform/app_settings.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/casino_templates.h"
#include "game/ui/main_menu_template.h"
#include "game/ui/settings_templates.h"
#include "game/ui/shop_templates.h"
#include "navigation/views/empty_view.h"

namespace fighter {
namespace {

namespace ui = engine::ui;

// A full-size root with just its component, for times when no real screen should show.
engine::Ref<engine::GameObject> BuildEmptyView(engine::Transform* parent) {
  auto root = ui::CreateStretched("EmptyView", parent);
  root->AddComponent<EmptyView>();
  return root;
}

}  // namespace

// A new screen group has to be added here, or its views will have no template in this pool.
void AddViewTemplates(engine::SpawnPool& pool) {
  pool.AddTemplate("EmptyView", BuildEmptyView);
  AddMainMenuTemplate(pool);
  AddSettingsTemplates(pool);
  AddShopViewTemplates(pool);
  AddCasinoViewTemplates(pool);
}

}  // namespace fighter
