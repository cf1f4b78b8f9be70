/*
 * Builds the lucky wheel screen and registers it as the "CasinoView" template. The builder creates
 * the widgets and stores them in CasinoView's fields, through which the view later changes prizes,
 * captions and amounts. The view is added after the currency corner, whose texts it takes over,
 * and before the wheel and the buttons, which are filled in and bound through it.
 */
#include "game/ui/casino_templates.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "menus/casino/casino_view.h"
#include "menus/common/currency_corner.h"
#include "menus/common/screen_parts.h"

namespace fighter {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;
using engine::Transform;

constexpr float kWheelSize = 480.0f;
// Distance from the hub to a prize's centre. An 84-unit slot then reaches 158 + 42 = 200 along its
// spoke, inside the wheel's radius of 240.
constexpr float kPrizeRadius = 158.0f;
constexpr engine::Vector2 kSpinButtonSize{340.0f, 104.0f};

Ref<engine::Text> Label(Transform& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                        const std::string& text, int fontSize, engine::Color color = screen::kTextLight,
                        engine::Vector2 position = {}) {
  return screen::CreateLabel(name, &parent, anchor, size, position, text, fontSize, color);
}

// Sector i's prize, i x 45 degrees clockwise from the top, upright towards the rim; the
// wheel at rest at i x 45 degrees brings it under the pointer.
void AddPrize(CasinoView& view, Transform& wheel, int i) {
  const float degrees = static_cast<float>(i) * 45.0f;
  // Sine for x and cosine for y make the angle start at the top and run clockwise: sector 0 lands
  // at (0, 158), sector 2 at (158, 0) and sector 4 at (0, -158).
  const float radians = degrees * 3.14159265f / 180.0f;
  auto slot = ui::CreateRect("Prize" + std::to_string(i), &wheel, {0.5f, 0.5f}, {84.0f, 84.0f},
                             {kPrizeRadius * std::sin(radians), kPrizeRadius * std::cos(radians)});
  // Positive rotation is anticlockwise, so the sign is turned round to match the clockwise layout.
  slot->transform().localRotationZ = -degrees;
  view.RewardImages[static_cast<std::size_t>(i)] = ui::AddImage(*slot, {1, 1, 1, 1});
  // The offset is in the slot's turned frame, so the amount sits on the hub side of the picture,
  // 158 - 62 = 96 from the centre, in every sector.
  auto amount = ui::CreateRect("Amount", &slot->transform(), {0.5f, 0.5f}, {110.0f, 40.0f}, {0.0f, -62.0f});
  view.RewardTexts[static_cast<std::size_t>(i)] = ui::AddText(*amount, "", 30);
}

// The button is made with an empty caption because each caller adds its own labels. Its centre is
// 230 in from the right edge, so at 340 wide it covers 60 to 400. The callers' rows are 130 apart,
// leaving 26 between buttons 104 high.
Ref<engine::Button> SpinButton(Transform& at, const char* name, float y, screen::ButtonStyle style, CasinoView* view,
                               void (CasinoView::*onClick)()) {
  auto button = screen::CreateGameButton(name, &at, {1.0f, 0.5f}, kSpinButtonSize, {-230.0f, y}, "", style);
  button->onClick.Add(engine::Action<>::Bind(view, onClick));
  return button;
}

// A caption and its currency icon side by side inside a spin button; hiding the caption hides both.
Ref<engine::Text> PriceLine(Transform& button, const char* name, const char* icon, const char* caption,
                            float y = 0.0f) {
  // The icon is a child of the caption, which is why they hide and move together. The caption's
  // centre is 50 left of the button's and the icon 100 right of that, so the icon ends up 50 right
  // of the middle.
  auto text = ui::CreateRect(name, &button, {0.5f, 0.5f}, {200.0f, 56.0f}, {-50.0f, y});
  auto picture = ui::CreateRect("Icon", &text->transform(), {0.5f, 0.5f}, {48.0f, 48.0f}, {100.0f, 0.0f});
  ui::AddImage(*picture, {1, 1, 1, 1}, icon)->preserveAspect = true;
  return ui::AddText(*text, caption, 34);
}

Ref<GameObject> BuildCasinoView(Transform* parent) {
  auto screen = screen::BuildTitledScreen("CasinoView", parent, "LUCKY WHEEL");
  screen.title->fontSize = 44;  // clear of the currency corner
  auto root = screen.root;
  if (Transform* background = root->transform().Find("Background")) {
    ui::AddImage(*ui::CreateStretched("Picture", background), {1, 1, 1, 1}, "UI/Casino/background");
  }
  Transform& at = root->transform();
  auto corner = BuildCurrencyCorner(&at);
  // The view writes the amounts itself: a prize paid as the wheel starts shows when it stops.
  corner->SetEnabled(false);
  auto view = root->AddComponent<CasinoView>();
  // Disabling the corner stops only that component; its labels stay on screen and are written
  // through these references.
  view->rumae = corner->rumaText;
  view->diamond = corner->diamondText;
  view->RewardImageSprites = {"UI/Icons/ruma", "UI/Icons/diamond"};

  // The stand holds still while the wheel inside it turns. The pointer is a child of the stand for
  // that reason: under the wheel it would turn with the prizes.
  auto stand = ui::CreateRect("WheelStand", &at, {0.5f, 0.5f}, {kWheelSize, kWheelSize}, {-190.0f, -30.0f});
  auto wheel = ui::CreateStretched("Wheel", &stand->transform());
  ui::AddImage(*wheel, {1, 1, 1, 1}, "UI/Casino/wheel");
  view->RotateObject = wheel;
  // AddPrize steps by 45 degrees, which closes the circle at eight sectors. Another count needs
  // another step, and RewardImages and RewardTexts need an element for each index.
  for (int i = 0; i < kCasinoSectors; ++i) AddPrize(*view, wheel->transform(), i);
  auto pointer = ui::CreateRect("Pointer", &stand->transform(), {0.5f, 1.0f}, {56.0f, 70.0f}, {0.0f, 8.0f});
  ui::AddImage(*pointer, {1, 1, 1, 1}, "UI/Casino/pointer");

  // This button carries three captions at once: the free spin, the cooldown and the price. The
  // last two are placed to show together, the cooldown centred 28 above the middle and the price
  // 16 below it, both within the button's half height of 52.
  auto freeSpin = SpinButton(at, "FreeButton", 150.0f, screen::ButtonStyle::Reward, view.get(), &CasinoView::FreeSpin);
  view->FreeButton = freeSpin;
  Transform& freeAt = freeSpin->gameObject().transform();
  view->FreeText = Label(freeAt, "FreeText", {0.5f, 0.5f}, {320.0f, 60.0f}, "FREE SPIN", 38);
  view->FreeCooldownText = Label(freeAt, "FreeCooldownText", {0.5f, 0.5f}, {320.0f, 36.0f}, "Free on 00:15:00", 24,
                                 {0.85f, 1.0f, 0.85f, 1.0f}, {0.0f, 28.0f});
  view->RumaText = PriceLine(freeAt, "RumaText", "UI/Icons/ruma", "SPIN x30", -16.0f);

  auto buy = SpinButton(at, "BuyButton", 20.0f, screen::ButtonStyle::Secondary, view.get(), &CasinoView::BuySpin);
  view->BuyButton = buy;
  view->BuyText = PriceLine(buy->gameObject().transform(), "BuyText", "UI/Icons/diamond", "SPIN x10");
  // The view writes "x10" into BuyText: keep the word apart.
  view->BuyText->text = "x10";
  // Moves the amount from -50 to -10, and its icon with it from 50 to 90, to make room for the
  // fixed word centred at -100.
  view->BuyText->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition = {-10.0f, 0.0f};
  Label(buy->gameObject().transform(), "SpinWord", {0.5f, 0.5f}, {120.0f, 56.0f}, "SPIN", 34, {1, 1, 1, 1},
        {-100.0f, 0.0f});

  auto ads = SpinButton(at, "AdsButton", -110.0f, screen::ButtonStyle::Primary, view.get(), &CasinoView::AdsSpin);
  view->AdsButton = ads;
  Label(ads->gameObject().transform(), "AdsText", {0.5f, 0.5f}, {320.0f, 60.0f}, "WATCH VIDEO: SPIN", 30);

  screen::CreateBackButton(&at)->onClick.Add(engine::Action<>::Bind(view.get(), &CasinoView::OnBack));
  return root;
}

}  // namespace

// Only the builder is handed over here; the pool calls it with the parent to build under.
void AddCasinoViewTemplates(engine::SpawnPool& pool) { pool.AddTemplate("CasinoView", BuildCasinoView); }

}  // namespace fighter
