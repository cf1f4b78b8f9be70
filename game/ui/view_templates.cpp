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
#include "game/ui/shop_templates.h"
#include "menus/main/menu_view.h"
#include "navigation/views/empty_view.h"

namespace fighter {
namespace {

namespace ui = engine::ui;

engine::Ref<engine::GameObject> BuildEmptyView(engine::Transform* parent) {
  auto root = ui::CreateStretched("EmptyView", parent);
  root->AddComponent<EmptyView>();
  return root;
}

engine::Ref<engine::GameObject> BuildMenuView(engine::Transform* parent) {
  auto root = ui::CreateStretched("MenuView", parent);
  auto background = ui::CreateStretched("Background", &root->transform());
  ui::AddImage(*background, {0.10f, 0.12f, 0.22f, 1.0f});
  auto title = ui::CreateRect("Title", &root->transform(), {0.5f, 0.75f}, {1000.0f, 140.0f});
  auto text = ui::AddText(*title, engine::AppSettings::GetString("game", "product_name", "Fighter"), 84,
                          {1.0f, 0.82f, 0.25f, 1.0f});
  auto view = root->AddComponent<MenuView>();
  view->title = text;
  auto play = ui::CreateButton("PlayButton", &root->transform(), {0.5f, 0.35f}, {360.0f, 96.0f}, {}, "PLAY",
                               {0.85f, 0.3f, 0.15f, 1.0f});
  play->onClick.Add(engine::Action<>::Bind(view.get(), &MenuView::OnPlay));
  return root;
}

}  // namespace

void AddViewTemplates(engine::SpawnPool& pool) {
  pool.AddTemplate("EmptyView", BuildEmptyView);
  pool.AddTemplate("MenuView", BuildMenuView);
  AddShopViewTemplates(pool);
  AddCasinoViewTemplates(pool);
}

}  // namespace fighter
