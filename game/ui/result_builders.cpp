/*
 * Builds the reward view and the booster dialog in code and registers their builders with a spawn
 * pool under fixed names. A builder creates a stretched root, adds the view or dialog component to
 * it, then creates the widgets and stores those the component needs in its fields. Buttons are
 * bound to the component through a plain pointer; the component sits on the root above them, so
 * the two belong to one object tree. Sprite paths have to be set on the view before the image that
 * reads them is made.
 */
#include "game/ui/result_builders.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/boosters/booster_dialog.h"
#include "menus/common/currency_corner.h"
#include "menus/common/screen_parts.h"
#include "menus/result/reward_view.h"

namespace fighter {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;
using engine::Transform;

// Takes the handler as a pointer to a RewardView method, so a wrong signature fails to compile. x
// and y give the button's centre measured from the root's bottom left corner, and the size is
// fixed at 330 by 96, which the spacing in BuildRewardView counts on.
Ref<engine::Button> ResultButton(Transform& root, const char* name, const char* caption, float x, float y,
                                 screen::ButtonStyle style, RewardView* view, void (RewardView::*action)()) {
  auto button = screen::CreateGameButton(name, &root, {0.0f, 0.0f}, {330.0f, 96.0f}, {x, y}, caption, style, 30);
  button->onClick.Add(engine::Action<>::Bind(view, action));
  return button;
}

// A line of the reward panel: an icon, a caption and the amount.
Ref<engine::Text> AmountRow(Transform& root, const char* name, const char* caption, const char* icon, float y) {
  // The three parts sit side by side: icon from 444 to 496, caption from 500 to 700, amount from
  // 700 to 900. Their names derive from one prefix, so "Reward" gives "RewardIcon",
  // "RewardCaption" and, for the amount itself, "Reward".
  auto picture = ui::CreateRect(std::string(name) + "Icon", &root, {0.0f, 0.0f}, {52.0f, 52.0f}, {470.0f, y});
  ui::AddImage(*picture, {1.0f, 1.0f, 1.0f, 1.0f}, icon)->raycastTarget = false;
  auto label = screen::CreateLabel(std::string(name) + "Caption", &root, {0.0f, 0.0f}, {200.0f, 50.0f}, {600.0f, y},
                                   caption, 30, screen::kTextDim);
  label->alignment = engine::TextAnchor::MiddleLeft;
  auto amount =
      screen::CreateShadowedLabel(name, &root, {0.0f, 0.0f}, {200.0f, 56.0f}, {800.0f, y}, "x0", 42, screen::kRumaGold);
  // Right alignment keeps the last digit at 900, so amounts of different length line up between
  // rows.
  amount->alignment = engine::TextAnchor::MiddleRight;
  return amount;
}

Ref<GameObject> BuildRewardView(Transform* parent) {
  auto root = ui::CreateStretched("RewardView", parent);
  Transform& t = root->transform();
  // Made first so that the panel and the rest come after it and lie on top. It keeps its
  // raycastTarget, unlike the banner.
  ui::AddImage(*ui::CreateStretched("Dim", &t), {0.02f, 0.02f, 0.06f, 0.62f});
  auto view = root->AddComponent<RewardView>();
  screen::CreatePanel("Panel", &t, {0.0f, 0.0f}, {840.0f, 560.0f}, {640.0f, 350.0f}, screen::kPanel);
  // Both paths go in before the banner is created, because the banner's image starts from
  // winSprite.
  view->winSprite = "UI/Result/win";
  view->defeatSprite = "UI/Result/defeat";
  // The banner spans 560 to 680 in height while the panel ends at 630, so it straddles the panel's
  // upper edge. LBL_TITLE holds this image; the words are in titleText.
  auto banner = ui::CreateRect("Banner", &t, {0.0f, 0.0f}, {560.0f, 120.0f}, {640.0f, 620.0f});
  view->LBL_TITLE = ui::AddImage(*banner, {1.0f, 1.0f, 1.0f, 1.0f}, view->winSprite);
  view->LBL_TITLE->raycastTarget = false;
  view->titleText = screen::CreateShadowedLabel("Title", &t, {0.0f, 0.0f}, {480.0f, 90.0f}, {640.0f, 622.0f}, "VICTORY",
                                                60, screen::kTextLight);
  view->LBL_RUMAE = BuildCurrencyCorner(&t)->rumaText;
  view->LBL_REWARD = AmountRow(t, "Reward", "REWARD", "UI/Common/ruma", 490.0f);
  view->LBL_BONUS = AmountRow(t, "Bonus", "BONUS", "UI/Common/ruma", 420.0f);

  // A plain pointer for the bindings: the buttons do not hold a reference to the view.
  RewardView* v = view.get();
  using S = screen::ButtonStyle;
  // Claim spans 475 to 805 across and 152 to 248 up, which overlaps both Menu (290 to 620) and
  // Replay (660 to 990) in the row at 180. Shown together they would cover one another. The fields
  // store game objects, not buttons, so a whole button can be switched off.
  view->BTN_CLAIM =
      ResultButton(t, "ClaimButton", "CLAIM", 640.0f, 200.0f, S::Reward, v, &RewardView::OnClaim)->gameObject().self();
  view->BTN_REBORN =
      ResultButton(t, "RebornButton", "REBORN (video)", 455.0f, 300.0f, S::Reward, v, &RewardView::OnReborn)
          ->gameObject()
          .self();
  view->BTN_REBORN_DIAMOND = ResultButton(t, "RebornDiamondButton", "REBORN (5 diamonds)", 825.0f, 300.0f, S::Secondary,
                                          v, &RewardView::OnRebornDiamond)
                                 ->gameObject()
                                 .self();
  view->BTN_MAIN_MENU = ResultButton(t, "MainMenuButton", "MENU", 455.0f, 180.0f, S::Back, v, &RewardView::OnMainMenu)
                            ->gameObject()
                            .self();
  view->BTN_REPLAY = ResultButton(t, "ReplayButton", "REPLAY", 825.0f, 180.0f, S::Primary, v, &RewardView::OnReplay)
                         ->gameObject()
                         .self();
  return root;
}

// ---- boosters ------------------------------------------------------------------------------

Ref<GameObject> BuildBoosterDialog(Transform* parent) {
  auto root = ui::CreateStretched("BoosterDialog", parent);
  ui::AddImage(*root, {0.0f, 0.0f, 0.0f, 0.6f});
  auto content = ui::CreateRect("Content", &root->transform(), {0.5f, 0.5f}, {1000.0f, 560.0f});
  ui::AddImage(*content, screen::kPanel);
  Transform& c = content->transform();
  // Added to the root, not to the content panel, so the component covers the dim backdrop as well.
  auto dialog = root->AddComponent<BoosterDialog>();
  screen::CreateShadowedLabel("Title", &c, {0.5f, 1.0f}, {600.0f, 70.0f}, {0.0f, -50.0f}, "BOOSTERS", 48,
                              screen::kTitleGold);
  screen::CreateLabel("Hint", &c, {0.5f, 1.0f}, {900.0f, 36.0f}, {0.0f, -100.0f},
                      "Switch on boosters for the next fight: each uses one from its stock.", 22, screen::kTextDim);
  // The row order is the booster's index: it is what AdsBoost receives and where the texts are
  // stored. The table needs at least BoosterDialog::kBoosterCount rows, since that constant bounds
  // the loop.
  const struct {
    const char* name;
    const char* icon;
    const char* title;
    const char* effect;
  } boosters[] = {{"Power", "UI/Booster/power", "POWER", "+30% damage"},
                  {"Hp", "UI/Booster/hp", "HEALTH", "+50% max HP"},
                  {"Ki", "UI/Booster/ki", "KI", "start with full KI"}};
  for (int i = 0; i < BoosterDialog::kBoosterCount; ++i) {
    const auto& b = boosters[i];
    // Centres fall at -320, 0 and 320. Cards 290 wide leave gaps of 30 and a margin of 35 at
    // either side of the 1000 wide content.
    const float x = -320.0f + 320.0f * static_cast<float>(i);
    // The card is only a background: the icon, labels and button are its siblings under the
    // content, so their offsets are from the content's centre and moving the card alone would
    // leave them behind.
    screen::CreatePanel(std::string(b.name) + "Card", &c, {0.5f, 0.5f}, {290.0f, 340.0f}, {x, 0.0f},
                        screen::kPanelDark);
    auto icon = ui::CreateRect(std::string(b.name) + "Icon", &c, {0.5f, 0.5f}, {110.0f, 110.0f}, {x, 100.0f});
    ui::AddImage(*icon, {1.0f, 1.0f, 1.0f, 1.0f}, b.icon)->raycastTarget = false;
    screen::CreateLabel(std::string(b.name) + "Name", &c, {0.5f, 0.5f}, {280.0f, 40.0f}, {x, 22.0f}, b.title, 30,
                        screen::kTitleGold);
    screen::CreateLabel(std::string(b.name) + "Effect", &c, {0.5f, 0.5f}, {280.0f, 34.0f}, {x, -14.0f}, b.effect, 22,
                        screen::kTextLight);
    dialog->BoosterRemainText[static_cast<std::size_t>(i)] =
        screen::CreateLabel(std::string(b.name) + "Remain", &c, {0.5f, 0.5f}, {280.0f, 34.0f}, {x, -50.0f}, "Remain: 0",
                            24, screen::kTextDim);
    auto use = screen::CreateGameButton("Booster" + std::string(b.name) + "Button", &c, {0.5f, 0.5f}, {250.0f, 92.0f},
                                        {x, -115.0f}, "USE", screen::ButtonStyle::Reward, 24);
    // The index is captured by value, so each button keeps its own number after the loop moves on.
    BoosterDialog* target = dialog.get();
    use->onClick.Add([target, i] { target->AdsBoost(i); });
    // Appended once per pass, so position i belongs to booster i like BoosterRemainText. The
    // lookup is not checked: it relies on CreateGameButton naming its caption child "Text".
    dialog->BoosterUseText.push_back(
        use->gameObject().transform().Find("Text")->gameObject().GetComponent<engine::Text>());
  }
  // The cards end 110 above the content's bottom and the taller GO! button reaches 108, so neither
  // button has room to grow or move up.
  auto back = screen::CreateGameButton("BoosterBackButton", &c, {0.5f, 0.0f}, {220.0f, 84.0f}, {-200.0f, 60.0f}, "BACK",
                                       screen::ButtonStyle::Back, 30);
  back->onClick.Add(engine::Action<>::Bind(dialog.get(), &BoosterDialog::OnBack));
  auto next = screen::CreateGameButton("BoosterGoButton", &c, {0.5f, 0.0f}, {300.0f, 96.0f}, {200.0f, 60.0f}, "GO!",
                                       screen::ButtonStyle::Primary, 40);
  next->onClick.Add(engine::Action<>::Bind(dialog.get(), &BoosterDialog::OnNext));
  return root;
}

}  // namespace

// Hands over the builder function, not a built view. The string is the name the pool files it
// under, so it has to match what callers ask for.
void AddRewardViewTemplate(engine::SpawnPool& pool) { pool.AddTemplate("RewardView", BuildRewardView); }

void AddBoosterDialogTemplate(engine::SpawnPool& pool) { pool.AddTemplate("BoosterDialog", BuildBoosterDialog); }

}  // namespace fighter
