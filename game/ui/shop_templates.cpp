/*
 * Builds the object trees of the fighter shop, the currency exchange, a shop card and the
 * exchange's result dialog. Each builder creates a root under the given parent, adds the component
 * that runs it, then stores the labels and images that component will update in its fields. Both
 * views start from ShopScreen, which supplies title, backdrop and currency corner, and then bind
 * their buttons to methods of their own component. Only the builder functions go into the pools;
 * the card builder is handed to ShopView instead, which gets it as a function and not as a pool
 * template.
 */
#include "game/ui/shop_templates.h"

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/transform.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "menus/common/currency_corner.h"
#include "menus/common/screen_parts.h"
#include "menus/shop/buy_ruma_dialog.h"
#include "menus/shop/exchange_view.h"
#include "menus/shop/shop_item.h"
#include "menus/shop/shop_view.h"

namespace fighter {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;
using engine::Transform;

// Sets both the card's own size and, with a 12 unit gap added, the shop's grid cell, so a change
// here moves the two together.
constexpr engine::Vector2 kCardSize{195.0f, 252.0f};
constexpr engine::Color kWhite{1, 1, 1, 1};

// Passes on to screen::CreateLabel with the position moved to the end, so that labels sitting
// right on their anchor can leave it out and plain ones can leave out the colour too.
Ref<engine::Text> Label(Transform& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                        const std::string& text, int fontSize, engine::Color color = screen::kTextLight,
                        engine::Vector2 position = {}) {
  return screen::CreateLabel(name, &parent, anchor, size, position, text, fontSize, color);
}

// A titled screen over one of our own backdrop pictures, with the currency corner.
Ref<GameObject> ShopScreen(const char* name, Transform* parent, const char* title, const char* backdrop,
                           Ref<engine::Text>& ruma, Ref<engine::Text>& diamonds) {
  // The two currency labels go back through the reference parameters because the caller's view
  // component does not exist yet; the caller stores them in its own fields once it has added the
  // component.
  auto screen = screen::BuildTitledScreen(name, parent, title);
  screen.title->fontSize = 44;  // clear of the currency corner
  // The picture is laid inside the titled screen's own background object, stretched to it. A
  // screen without a "Background" child simply keeps no picture.
  if (Transform* background = screen.root->transform().Find("Background")) {
    ui::AddImage(*ui::CreateStretched("Picture", background), kWhite, backdrop);
  }
  auto corner = BuildCurrencyCorner(&screen.root->transform());
  ruma = corner->rumaText;
  diamonds = corner->diamondText;
  return screen.root;
}

// The name, price and video captions start empty and both currency icons are created, since one
// card shape serves every fighter. The fields filled here are how ShopItem reaches its parts, so
// each must be set before the card is used.
Ref<GameObject> BuildShopItem(Transform* parent) {
  auto root = ui::CreateRect("ShopItem", parent, {0.0f, 1.0f}, kCardSize);
  ui::AddImage(*root, kWhite, "UI/Shop/card");
  auto card = root->AddComponent<ShopItem>();
  Transform& at = root->transform();
  card->LBL_NAME = Label(at, "Name", {0.5f, 1.0f}, {185.0f, 34.0f}, "", 22, screen::kTitleGold, {0.0f, -22.0f});

  auto figure = ui::CreateRect("Figure", &at, {0.5f, 0.5f}, {180.0f, 150.0f}, {0.0f, 12.0f});
  card->IMG_FIGHTER = figure->AddComponent<engine::anim::SkeletonGraphic>();
  card->IMG_FIGHTER->origin = {0.5f, 0.02f};
  card->IMG_FIGHTER->scale = 0.56f;

  // The unlock button, the "Unlocked" badge and the "GoToStore" holder share one anchor, size and
  // offset at the foot of the card. This builder hides none of them, so moving one means moving
  // all three.
  auto unlock = screen::CreateGameButton("UnlockButton", &at, {0.5f, 0.0f}, {175.0f, 60.0f}, {0.0f, 36.0f}, "",
                                         screen::ButtonStyle::Primary);
  card->BTN_UNLOCK = unlock;
  Transform& button = unlock->gameObject().transform();
  // The ruma and diamond icons take the same place at the button's left edge, so a price should
  // show just one of them.
  auto ruma = ui::CreateRect("RumaIcon", &button, {0.0f, 0.5f}, {38.0f, 38.0f}, {30.0f, 0.0f});
  card->IMG_RUMAE = ui::AddImage(*ruma, {1, 1, 1, 1}, "UI/Icons/ruma");
  card->IMG_RUMAE->preserveAspect = true;
  auto gem = ui::CreateRect("DiamondIcon", &button, {0.0f, 0.5f}, {38.0f, 38.0f}, {30.0f, 0.0f});
  card->IMG_DIAMOND = ui::AddImage(*gem, {1, 1, 1, 1}, "UI/Icons/diamond");
  card->IMG_DIAMOND->preserveAspect = true;
  // Shifted 20 to the right of the button's centre to leave room for the currency icon on the
  // left.
  card->LBL_PRICE = Label(button, "Price", {0.5f, 0.5f}, {110.0f, 50.0f}, "", 28, {1, 1, 1, 1}, {20.0f, 0.0f});
  // Uses nearly the whole button, 170 of its 175 units, because this caption is a phrase with no
  // icon beside it; it overlaps the price.
  card->VIEWADS = Label(button, "ViewAds", {0.5f, 0.5f}, {170.0f, 56.0f}, "", 18);

  auto unlocked = ui::CreateRect("Unlocked", &at, {0.5f, 0.0f}, {175.0f, 60.0f}, {0.0f, 36.0f});
  ui::AddImage(*unlocked, {0.12f, 0.55f, 0.25f, 1.0f});
  Label(unlocked->transform(), "Text", {0.5f, 0.5f}, {170.0f, 56.0f}, "UNLOCKED", 24);
  card->OBJ_UNLOCKED = unlocked;

  // The second caption holder sits above the button, so a card can show a caption and a button.
  auto store = ui::CreateRect("GoToStore", &at, {0.5f, 0.0f}, {175.0f, 60.0f}, {0.0f, 36.0f});
  store->AddComponent<engine::Button>();
  ui::AddImage(*store, {0.6f, 0.12f, 0.2f, 1.0f});
  Label(store->transform(), "Text", {0.5f, 0.5f}, {170.0f, 56.0f}, "", 24);
  card->OBJ_GOTOSTORE = store;
  return root;
}

Ref<GameObject> BuildShopView(Transform* parent) {
  Ref<engine::Text> ruma;
  Ref<engine::Text> diamonds;
  auto root = ShopScreen("ShopView", parent, "FIGHTER SHOP", "UI/Shop/background", ruma, diamonds);
  auto view = root->AddComponent<ShopView>();
  Transform& at = root->transform();
  view->rumae = ruma;
  view->diamond = diamonds;
  // The width holds exactly one row: six cards of 195 and the five gaps of 12 between them make
  // 1170 + 60 = 1230. Change it along with the column count, the card size or the gap.
  auto list = ui::CreateRect("ItemList", &at, {0.5f, 1.0f}, {1230.0f, 524.0f}, {0.0f, -360.0f});
  view->itemListRoot = list;
  // The function itself is stored, not a finished card, so the view can build as many cards as it
  // needs under a parent it chooses.
  view->shopItem = BuildShopItem;
  view->gridColumns = 6;
  // One cell is a card plus its gap: 195 + 12 = 207 wide and 252 + 12 = 264 high.
  view->gridCell = {kCardSize.x + 12.0f, kCardSize.y + 12.0f};
  // The handler is bound to the view component on the root, while the button is a child of that
  // same root, so both belong to one object tree.
  screen::CreateBackButton(&at)->onClick.Add(engine::Action<>::Bind(view.get(), &ShopView::OnBack));
  screen::CreateGameButton("ExchangeButton", &at, {1.0f, 0.0f}, {300.0f, 88.0f}, {-180.0f, 56.0f}, "GET RUMA",
                           screen::ButtonStyle::Secondary)
      ->onClick.Add(engine::Action<>::Bind(view.get(), &ShopView::OnExchange));
  return root;
}

// One rate of the exchange: what is paid, what is received, and the button.
void ExchangeOffer(Transform& at, const char* name, float x, int diamonds, int ruma, ExchangeView* view,
                   void (ExchangeView::*onBuy)()) {
  // The x offset places the panel left or right of the screen's centre. The two offers use -250
  // and 250, so 500 between centres less a width of 420 leaves a gap of 80.
  auto panel = ui::CreateRect(name, &at, {0.5f, 0.5f}, {420.0f, 380.0f}, {x, 10.0f});
  ui::AddImage(*panel, kWhite, "UI/Shop/card");
  Transform& p = panel->transform();
  auto gem = ui::CreateRect("PayIcon", &p, {0.5f, 1.0f}, {90.0f, 90.0f}, {-90.0f, -80.0f});
  ui::AddImage(*gem, {1, 1, 1, 1}, "UI/Icons/diamond")->preserveAspect = true;
  Label(p, "Pay", {0.5f, 1.0f}, {150.0f, 60.0f}, std::to_string(diamonds), 44, {1, 1, 1, 1}, {40.0f, -80.0f});
  Label(p, "Arrow", {0.5f, 0.5f}, {300.0f, 50.0f}, "becomes", 26, {0.8f, 0.8f, 0.9f, 1.0f}, {0.0f, 42.0f});
  auto coin = ui::CreateRect("GetIcon", &p, {0.5f, 0.5f}, {90.0f, 90.0f}, {-90.0f, -28.0f});
  ui::AddImage(*coin, {1, 1, 1, 1}, "UI/Icons/ruma")->preserveAspect = true;
  Label(p, "Get", {0.5f, 0.5f}, {150.0f, 60.0f}, std::to_string(ruma), 44, screen::kTitleGold, {40.0f, -28.0f});
  // The button's name comes from the panel's, for example "SmallOfferButton", which keeps the two
  // buttons apart by name.
  auto buy = screen::CreateGameButton(std::string(name) + "Button", &p, {0.5f, 0.0f}, {280.0f, 88.0f}, {0.0f, 62.0f},
                                      "EXCHANGE", screen::ButtonStyle::Reward);
  // Passing the method as a member pointer lets one panel layout serve both rates.
  buy->onClick.Add(engine::Action<>::Bind(view, onBuy));
}

Ref<GameObject> BuildExchangeView(Transform* parent) {
  Ref<engine::Text> ruma;
  Ref<engine::Text> diamonds;
  auto root = ShopScreen("ExchangeView", parent, "EXCHANGE", "UI/Shop/background", ruma, diamonds);
  auto view = root->AddComponent<ExchangeView>();
  Transform& at = root->transform();
  view->LBL_RUMAE = ruma;
  view->LBL_DIAMOND = diamonds;
  Label(at, "Hint", {0.5f, 1.0f}, {900.0f, 44.0f}, "Trade diamonds for ruma", 28, {0.85f, 0.85f, 0.95f, 1.0f},
        {0.0f, -118.0f});
  // The amounts shown are read from ExchangeView's constants, so the text follows when a rate is
  // changed there.
  ExchangeOffer(at, "SmallOffer", -250.0f, ExchangeView::kSmallDiamonds, ExchangeView::kSmallRuma, view.get(),
                &ExchangeView::OnBuyRuma0);
  ExchangeOffer(at, "LargeOffer", 250.0f, ExchangeView::kLargeDiamonds, ExchangeView::kLargeRuma, view.get(),
                &ExchangeView::OnBuyRumae1);
  screen::CreateBackButton(&at)->onClick.Add(engine::Action<>::Bind(view.get(), &ExchangeView::OnBack));
  return root;
}

Ref<GameObject> BuildBuyRumaDialog(Transform* parent) {
  // The root fills its parent and darkens what lies behind at 60% black; the visible box is the
  // smaller "Content" child. The component sits on the root, so it covers the shade and the box as
  // one dialog.
  auto root = ui::CreateStretched("BuyRumaDialog", parent);
  ui::AddImage(*root, {0.0f, 0.0f, 0.0f, 0.6f});
  auto content = ui::CreateRect("Content", &root->transform(), {0.5f, 0.5f}, {560.0f, 340.0f});
  ui::AddImage(*content, {0.16f, 0.18f, 0.30f, 1.0f});
  auto dialog = root->AddComponent<BuyRumaDialog>();
  Transform& at = content->transform();
  Label(at, "Message", {0.5f, 1.0f}, {500.0f, 50.0f}, "You received", 32, {1, 1, 1, 1}, {0.0f, -50.0f});
  auto coin = ui::CreateRect("RumaIcon", &at, {0.5f, 0.5f}, {80.0f, 80.0f}, {-80.0f, 15.0f});
  ui::AddImage(*coin, {1, 1, 1, 1}, "UI/Icons/ruma")->preserveAspect = true;
  // "x0" is only a starting text; LBL_RUMA is the field through which the received amount is
  // written.
  dialog->LBL_RUMA = Label(at, "Ruma", {0.5f, 0.5f}, {200.0f, 70.0f}, "x0", 48, screen::kTitleGold, {40.0f, 15.0f});
  auto ok = screen::CreateGameButton("OKButton", &at, {0.5f, 0.0f}, {220.0f, 88.0f}, {0.0f, 60.0f}, "OK");
  ok->onClick.Add(engine::Action<>::Bind(dialog.get(), &BuyRumaDialog::OnOK));
  return root;
}

}  // namespace

void AddShopViewTemplates(engine::SpawnPool& pool) {
  // These names are the keys the pool knows the templates by, so they have to match the names
  // views are asked for.
  pool.AddTemplate("ShopView", BuildShopView);
  pool.AddTemplate("ExchangeView", BuildExchangeView);
}

void AddShopDialogTemplates(engine::SpawnPool& pool) { pool.AddTemplate("BuyRumaDialog", BuildBuyRumaDialog); }

}  // namespace fighter
