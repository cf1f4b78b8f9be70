/*
 * Builds the "MenuView" tree and registers it with the views' pool. BuildMenuView creates the root
 * and its MenuView component first, because every button made afterwards is bound to a method of
 * that component through OnTap. Badges, countdown labels, the gift tile and the missions panel are
 * stored in the view's fields, which is how the view reaches them later. Children are added from
 * back to front, so the order of the calls also decides what covers what.
 */
#include "game/ui/main_menu_template.h"

#include "engine/core/game_object.h"
#include "engine/platform/app_settings.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/daily_task_panel_template.h"
#include "game/ui/menu_template_parts.h"
#include "menus/common/currency_corner.h"
#include "menus/common/screen_parts.h"
#include "menus/main/menu_view.h"

namespace fighter {
namespace {

namespace ui = engine::ui;
using engine::Ref;
using menuparts::CreateBadge;
using menuparts::CreateIconTile;
using screen::ButtonStyle;

// F is deduced on its own, so this accepts any method pointer that Bind can pair with a MenuView,
// including one inherited from a base class.
template <class F>
void OnTap(engine::Button& button, MenuView* view, F member) {
  button.onClick.Add(engine::Action<>::Bind(view, member));
}

// Two fighters face each other across the arena, framed as cards.
void AddFighterCards(engine::Transform& root) {
  // The cards are centred at -200 and 200 and are 184 wide, so their inner edges lie at -108 and
  // 108. The 216 units between them hold the 200-wide "VS" label.
  const struct {
    const char* name;
    const char* picture;
    float x;
    float facing;  // -1: mirrored, so the two look at each other
  } cards[] = {{"HeroCard", "UI/MenuAvatar/tala", -200.0f, 1.0f}, {"RivalCard", "UI/MenuAvatar/ronin", 200.0f, -1.0f}};
  for (const auto& card : cards) {
    auto frame = ui::CreateRect(card.name, &root, {0.5f, 0.5f}, {184.0f, 184.0f}, {card.x, 30.0f});
    // Cards are not buttons, so neither the frame nor the face takes taps.
    ui::AddImage(*frame, {0.86f, 0.66f, 0.22f, 1.0f})->raycastTarget = false;
    // The face is 12 units smaller than the gold frame, which leaves a 6-unit border on each side.
    auto face = ui::CreateRect("Avatar", &frame->transform(), {0.5f, 0.5f}, {172.0f, 172.0f});
    ui::AddImage(*face, {1.0f, 1.0f, 1.0f, 1.0f}, card.picture)->raycastTarget = false;
    // A negative x scale flips the picture. It is set on the face alone, so the frame is not
    // affected.
    face->transform().localScale.x = card.facing;
  }
  screen::CreateShadowedLabel("Versus", &root, {0.5f, 0.5f}, {200.0f, 100.0f}, {0.0f, 30.0f}, "VS", 80,
                              screen::kTitleGold);
}

Ref<engine::GameObject> BuildMenuView(engine::Transform* parent) {
  // No backdrop of its own: the arena behind it is the menu decor of UI2DManager.
  auto root = ui::CreateStretched("MenuView", parent);
  engine::Transform& at = root->transform();
  auto view = root->AddComponent<MenuView>();

  // Read once, while the view is being built; the title does not follow the setting afterwards.
  const std::string product = engine::AppSettings::GetString("game", "product_name", "Zarvo Fighter");
  // Below the currency corner, which holds the top right.
  screen::CreateShadowedLabel("Title", &at, {0.5f, 1.0f}, {700.0f, 100.0f}, {0.0f, -118.0f}, product, 70,
                              screen::kTitleGold);
  BuildCurrencyCorner(&at);
  AddFighterCards(at);

  auto play = screen::CreateGameButton("PlayButton", &at, {0.5f, 0.0f}, {380.0f, 120.0f}, {0.0f, 108.0f}, "PLAY",
                                       ButtonStyle::Primary, 54);
  OnTap(*play, view.get(), &MenuView::OnStartGame);

  // The left side: what the day offers.
  auto login = CreateIconTile("DailyLoginButton", &at, {0.0f, 1.0f}, {100.0f, -214.0f}, "UI/Menu/icon_calendar",
                              "DAILY GIFT", ButtonStyle::Reward);
  OnTap(*login, view.get(), &MenuView::OnDailyLoginReward);
  // The badge is a child of the tile, so it moves and disappears with it.
  view->OBJ_DAILY_LOGIN_NOTE = CreateBadge("DailyLoginNote", &login->gameObject().transform());
  // This label is a child of the root, not of the tile: hiding the tile would leave the label on
  // screen. It sits 82 units below the tile's position, -296 against -214.
  view->LBL_DAILY_LOGIN_TIME = screen::CreateShadowedLabel("DailyLoginTime", &at, {0.0f, 1.0f}, {190.0f, 32.0f},
                                                           {100.0f, -296.0f}, "CAN CLAIM", 22, screen::kTextLight);

  auto missions =
      CreateIconTile("MissionsButton", &at, {0.0f, 1.0f}, {100.0f, -400.0f}, "UI/Menu/icon_missions", "MISSIONS");
  OnTap(*missions, view.get(), &MenuView::OnDailyMission);
  view->OBJ_DAILY_TASK_NOTE = CreateBadge("MissionsNote", &missions->gameObject().transform());

  // Second column of the left side, 170 units further in than the first (270 against 100), with
  // the same two heights, -214 and -400.
  auto offerWall = CreateIconTile("OfferWallButton", &at, {0.0f, 1.0f}, {270.0f, -214.0f}, "UI/Menu/icon_diamond",
                                  "FREE GEMS", ButtonStyle::Reward);
  OnTap(*offerWall, view.get(), &MenuView::ShowOfferWall);
  auto videos =
      CreateIconTile("AdsAchievementButton", &at, {0.0f, 1.0f}, {270.0f, -400.0f}, "UI/Menu/icon_video", "VIDEOS");
  OnTap(*videos, view.get(), &MenuView::OnAdsAchievement);

  // The right side: the seasonal gift under the currencies.
  auto gift = CreateIconTile("NoelGiftButton", &at, {1.0f, 1.0f}, {-100.0f, -214.0f}, "UI/Menu/icon_gift", "GIFT",
                             ButtonStyle::Reward);
  OnTap(*gift, view.get(), &MenuView::OnNoelGift);
  // The view keeps the whole button, so it can hide or show the tile depending on the gift.
  view->NOEL_GIFT = gift;

  // The bottom row, where the thumbs are.
  auto settings = CreateIconTile("SettingButton", &at, {0.0f, 0.0f}, {100.0f, 92.0f}, "UI/Menu/icon_settings",
                                 "SETTINGS", ButtonStyle::Back);
  OnTap(*settings, view.get(), &MenuView::OnSetting);
  auto howTo = CreateIconTile("HowToPlayButton", &at, {0.0f, 0.0f}, {270.0f, 92.0f}, "UI/Menu/icon_help", "HOW TO PLAY",
                              ButtonStyle::Back);
  OnTap(*howTo, view.get(), &MenuView::OnHowToPlay);
  // The right-hand tiles mirror the left-hand ones: anchored to the right edge, with x at -270 and
  // -100 instead of 270 and 100.
  auto shop = CreateIconTile("ShopButton", &at, {1.0f, 0.0f}, {-270.0f, 92.0f}, "UI/Menu/icon_shop", "SHOP");
  OnTap(*shop, view.get(), &MenuView::OnShop);
  auto casino = CreateIconTile("CasinoButton", &at, {1.0f, 0.0f}, {-100.0f, 92.0f}, "UI/Menu/icon_casino", "CASINO");
  OnTap(*casino, view.get(), &MenuView::OnCasino);
  view->OBJ_CASINO_NOTE = CreateBadge("CasinoNote", &casino->gameObject().transform());
  // Placed above its tile, 176 against 92, while the daily countdown hangs below its own. Under a
  // tile this close to the bottom edge there is no room for a label.
  view->LBL_CASINO_TIME = screen::CreateShadowedLabel("CasinoTime", &at, {1.0f, 0.0f}, {190.0f, 32.0f},
                                                      {-100.0f, 176.0f}, "FREE SPIN", 22, screen::kTextLight);

  // Last, so it slides in over everything else.
  view->OBJ_DAILY_TASK_PANEL = BuildDailyTaskPanel(&at);
  return root;
}

}  // namespace

// The builder is passed as a function and is not called here; the key "MenuView" is the same as
// the root's name.
void AddMainMenuTemplate(engine::SpawnPool& pool) { pool.AddTemplate("MenuView", BuildMenuView); }

}  // namespace fighter
