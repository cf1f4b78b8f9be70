/*
 * Builds the settings, credits, help and how-to-play screens and registers them with a spawn pool.
 * The screens start alike: a titled screen, its view component on the root, and a back button
 * bound to that view; the rest is filled from small tables. Texts and pages that the view has to
 * change later are stored in its fields. Help and tutorial share one helper that stacks key rows,
 * so spacing changed there moves both. Bindings hold plain pointers to the view, which lives on
 * the same root as the buttons.
 */
#include "game/ui/settings_templates.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/menu_template_parts.h"
#include "menus/common/screen_parts.h"
#include "menus/settings/credit_view.h"
#include "menus/settings/help_view.h"
#include "menus/settings/setting_view.h"
#include "menus/settings/tutorial_view.h"

namespace fighter {
namespace {

namespace ui = engine::ui;
using engine::Ref;
using screen::ButtonStyle;

// Works only for buttons that have a child named "Text", as those from CreateGameButton do. The
// result of Find is used unchecked, so another kind of button or a renamed child would break here.
engine::Ref<engine::Text> CaptionOf(engine::Button& button) {
  return button.gameObject().transform().Find("Text")->gameObject().GetComponent<engine::Text>();
}

// V is deduced from both the view and the method, so they have to name the same class. A method
// inherited from a base has the base's pointer type, and passing it with a derived view would not
// compile.
template <class V>
void OnTap(engine::Button& button, V* view, void (V::*member)()) {
  button.onClick.Add(engine::Action<>::Bind(view, member));
}

// ---- settings

// A switch row: its name on the left, an ON/OFF button on the right; returns the button's caption.
Ref<engine::Text> SwitchRow(engine::Transform& panel, const char* name, const char* label, float y, SettingView* view,
                            void (SettingView::*member)()) {
  // y is measured down from the panel's top edge. The label spans -280 to 20 around the panel's
  // middle and the button 75 to 265, so a longer label has 55 to spare before it meets the button.
  auto text = screen::CreateShadowedLabel(std::string(name) + "Label", &panel, {0.5f, 1.0f}, {300.0f, 60.0f},
                                          {-130.0f, y}, label, 36, screen::kTextLight);
  text->alignment = engine::TextAnchor::MiddleLeft;
  // "ON" is just the starting text. The caption goes back to the caller, which stores it so that
  // the view can rewrite it.
  auto button = screen::CreateGameButton(std::string(name) + "Button", &panel, {0.5f, 1.0f}, {190.0f, 88.0f},
                                         {170.0f, y}, "ON", ButtonStyle::Secondary, 34);
  OnTap(*button, view, member);
  return CaptionOf(*button);
}

Ref<engine::GameObject> BuildSettingView(engine::Transform* parent) {
  auto screenRoot = screen::BuildTitledScreen("SettingView", parent, "SETTINGS");
  engine::Transform& at = screenRoot.root->transform();
  auto view = screenRoot.root->AddComponent<SettingView>();
  OnTap(*screen::CreateBackButton(&at), view.get(), &SettingView::OnClose);

  // The rows sit 106 apart with buttons 88 high: the first button starts 20 below the panel's top
  // and the last ends 20 above its bottom. A fourth row needs a taller panel.
  auto panel = ui::CreateRect("Switches", &at, {0.5f, 0.5f}, {640.0f, 340.0f}, {0.0f, 60.0f});
  ui::AddImage(*panel, screen::kPanel)->raycastTarget = false;
  engine::Transform& rows = panel->transform();
  view->LBL_SOUND = SwitchRow(rows, "Sound", "SOUND", -64.0f, view.get(), &SettingView::OnSoundChange);
  view->LBL_MUSIC = SwitchRow(rows, "Music", "MUSIC", -170.0f, view.get(), &SettingView::OnMusicChange);
  view->LBL_VIBRATE = SwitchRow(rows, "Vibrate", "VIBRATION", -276.0f, view.get(), &SettingView::OnVibrateChange);

  // Keeping the handler beside the caption means that a new link is one more row here. Centres 330
  // apart with buttons 290 wide leave gaps of 40, so a new row also needs new x values.
  const struct {
    const char* name;
    const char* caption;
    float x;
    void (SettingView::*member)();
  } links[] = {{"CreditButton", "CREDITS", -330.0f, &SettingView::OnCredit},
               {"GiftCodeButton", "GIFT CODE", 0.0f, &SettingView::OnGiftCode},
               {"FanPageButton", "FAN PAGE", 330.0f, &SettingView::OnFB}};
  for (const auto& link : links) {
    auto button = screen::CreateGameButton(link.name, &at, {0.5f, 0.0f}, {290.0f, 96.0f}, {link.x, 90.0f}, link.caption,
                                           ButtonStyle::Primary, 34);
    OnTap(*button, view.get(), link.member);
  }
  return screenRoot.root;
}

// ---- credits

Ref<engine::GameObject> BuildCreditView(engine::Transform* parent) {
  auto screenRoot = screen::BuildTitledScreen("CreditView", parent, "CREDITS");
  engine::Transform& at = screenRoot.root->transform();
  auto view = screenRoot.root->AddComponent<CreditView>();
  OnTap(*screen::CreateBackButton(&at), view.get(), &CreditView::OnClose);
  const struct {
    const char* role;
    const char* who;
  } lines[] = {
      {"GAME DESIGN AND CODE", "The Zarvo Fighter team"},
      {"ENGINE", "Our own small engine, on SDL2"},
      {"FIGHTERS AND STAGES", "Drawn from shapes by our scripts"},
      {"SOUND", "Synthesised in the studio"},
      {"TYPE", "DejaVu Sans"},
  };
  // Entries go down from here in steps of 96. The role is centred at y and the name 36 lower, so
  // the first pair is at -150 and -186, the second at -246 and -282, and the fifth at -534 and
  // -570.
  float y = -150.0f;
  for (const auto& line : lines) {
    // The displayed text doubles as the object's name, so rewording a credit renames its label
    // too.
    screen::CreateLabel(std::string(line.role), &at, {0.5f, 1.0f}, {900.0f, 34.0f}, {0.0f, y}, line.role, 24,
                        screen::kTitleGold);
    screen::CreateLabel(std::string(line.who), &at, {0.5f, 1.0f}, {900.0f, 40.0f}, {0.0f, y - 36.0f}, line.who, 32);
    y -= 96.0f;
  }
  screen::CreateShadowedLabel("Thanks", &at, {0.5f, 0.0f}, {900.0f, 60.0f}, {0.0f, 60.0f}, "Thanks for playing!", 40,
                              screen::kTextLight);
  return screenRoot.root;
}

// ---- the controls, as the window's key table gives them

struct KeyLine {
  const char* key;
  const char* action;
  float keyWidth;
};

// Stacks the rows downwards from `top`, with x and y relative to `anchor`. Rows are 56 high and 62
// apart, which leaves 6 between them. An empty list adds nothing.
void KeyRows(engine::Transform& parent, const std::vector<KeyLine>& keys, engine::Vector2 anchor, float x, float top) {
  float y = top;
  int index = 0;
  for (const auto& line : keys) {
    // Numbering restarts at "Key0" on every call, so a name identifies a row only within its own
    // list: the two columns of the help page repeat the same names.
    menuparts::CreateKeyRow("Key" + std::to_string(index++), &parent, anchor, {x, y}, line.key, line.action,
                            line.keyWidth);
    y -= 62.0f;
  }
}

Ref<engine::GameObject> BuildHelpView(engine::Transform* parent) {
  auto screenRoot = screen::BuildTitledScreen("HelpView", parent, "HELP");
  engine::Transform& at = screenRoot.root->transform();
  auto view = screenRoot.root->AddComponent<HelpView>();
  OnTap(*screen::CreateBackButton(&at), view.get(), &HelpView::OnClose);
  // Two lists of five form two columns. Rows are 620 wide, so centres at 340 and 960 make them
  // span 30 to 650 and 650 to 1270: they meet without overlapping. From -170 the rows go down to
  // -418.
  KeyRows(at,
          {{"A  D", "move left and right", 120.0f},
           {"W  S", "move up and down", 120.0f},
           {"\xE2\x86\x90\xE2\x86\x92\xE2\x86\x91\xE2\x86\x93", "the arrow keys move too", 120.0f},
           {"J", "attack (tap again: combo)", 120.0f},
           {"K", "block (hold to guard)", 120.0f}},
          {0.0f, 1.0f}, 340.0f, -170.0f);
  KeyRows(at,
          {{"L", "KI blast", 120.0f},
           {"I", "charge KI (hold)", 120.0f},
           {"U", "teleport to the opponent", 120.0f},
           {"SPACE", "beam clash: tap fast to push", 120.0f},
           {"ESC", "pause, back, leave", 120.0f}},
          {0.0f, 1.0f}, 960.0f, -170.0f);
  screen::CreateLabel("Mouse", &at, {0.5f, 0.0f}, {1100.0f, 40.0f}, {0.0f, 70.0f},
                      "Click the buttons on the screen as you would tap them.", 26, screen::kTextDim);
  return screenRoot.root;
}

// ---- how to play: one page per group of controls, each with its picture

struct TutorialPage {
  const char* name;
  const char* title;
  const char* picture;
  std::vector<KeyLine> keys;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// and the pages in it stay valid. Its order is the order of the steps, and adding an entry also
// raises the total shown on each page.
const std::vector<TutorialPage>& TutorialPages() {
  static const std::vector<TutorialPage> pages = {
      {"MovePage",
       "MOVE",
       "UI/Menu/tutorial_move",
       {{"A  \xE2\x86\x90", "move left", 110.0f},
        {"D  \xE2\x86\x92", "move right", 110.0f},
        {"W  \xE2\x86\x91", "move up", 110.0f},
        {"S  \xE2\x86\x93", "move down", 110.0f}}},
      {"AttackPage",
       "ATTACK AND BLOCK",
       "UI/Menu/tutorial_attack",
       {{"J", "attack", 110.0f},
        {"J J J", "tap again: the next combo step", 110.0f},
        {"K", "block: hold to keep guarding", 110.0f}}},
      {"KiPage", "KI", "UI/Menu/tutorial_ki", {{"L", "KI blast", 110.0f}, {"I", "charge KI: hold it", 110.0f}}},
      {"TeleportPage", "TELEPORT", "UI/Menu/tutorial_teleport", {{"U", "teleport to the opponent", 110.0f}}},
      {"ClashPage",
       "BEAM CLASH",
       "UI/Menu/tutorial_clash",
       {{"SPACE", "beam clash: tap fast to push", 110.0f}, {"ESC", "pause the fight, go back", 110.0f}}},
  };
  return pages;
}

// `index` counts from zero and is shown from one: index 0 with a count of 5 reads "1 / 5". The
// page root is stretched and has no image, so it hides nothing beneath it.
Ref<engine::GameObject> BuildTutorialPage(engine::Transform& parent, const TutorialPage& page, int index, int count) {
  auto root = ui::CreateStretched(page.name, &parent);
  engine::Transform& at = root->transform();
  screen::CreateShadowedLabel("PageTitle", &at, {0.5f, 1.0f}, {800.0f, 56.0f}, {0.0f, -150.0f}, page.title, 40,
                              screen::kTextLight);
  // The gold frame is 12 larger than the picture both ways, which shows as a border 6 wide. It
  // ends at 616 across, short of the key rows, which start at 650.
  auto frame = ui::CreateRect("PictureFrame", &at, {0.0f, 0.5f}, {492.0f, 280.0f}, {370.0f, -20.0f});
  ui::AddImage(*frame, {0.86f, 0.66f, 0.22f, 1.0f})->raycastTarget = false;
  auto picture = ui::CreateRect("Picture", &frame->transform(), {0.5f, 0.5f}, {480.0f, 268.0f});
  ui::AddImage(*picture, {1.0f, 1.0f, 1.0f, 1.0f}, page.picture)->raycastTarget = false;
  // Rows start 80 above the middle whatever their number, so four keys sit at 80, 18, -44 and -106
  // while a single key stays at the top.
  KeyRows(at, page.keys, {0.0f, 0.5f}, 960.0f, 80.0f);
  screen::CreateLabel("PageNumber", &at, {0.5f, 0.0f}, {200.0f, 36.0f}, {0.0f, 150.0f},
                      std::to_string(index + 1) + " / " + std::to_string(count), 26, screen::kTextDim);
  return root;
}

Ref<engine::GameObject> BuildTutorialView(engine::Transform* parent) {
  auto screenRoot = screen::BuildTitledScreen("TutorialView", parent, "HOW TO PLAY");
  engine::Transform& at = screenRoot.root->transform();
  auto view = screenRoot.root->AddComponent<TutorialView>();
  OnTap(*screen::CreateBackButton(&at), view.get(), &TutorialView::OnBack);
  const auto& pages = TutorialPages();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // The pages cover the same area and none is switched off here, so showing one at a time is
    // left to the view. Pushing them in table order makes a position in tutorialStep equal to the
    // page's index.
    view->tutorialStep.push_back(BuildTutorialPage(at, pages[i], static_cast<int>(i), static_cast<int>(pages.size())));
  }
  // Made after the pages, so the buttons lie over them. They reach 138 above the bottom at the
  // sides, clear of the page number in the middle.
  auto previous = screen::CreateGameButton("PrevButton", &at, {0.5f, 0.0f}, {220.0f, 96.0f}, {-300.0f, 90.0f},
                                           "\xE2\x97\x80  PREV", ButtonStyle::Secondary, 32);
  OnTap(*previous, view.get(), &TutorialView::OnPre);
  auto next = screen::CreateGameButton("NextButton", &at, {0.5f, 0.0f}, {220.0f, 96.0f}, {300.0f, 90.0f},
                                       "NEXT  \xE2\x96\xB6", ButtonStyle::Primary, 32);
  OnTap(*next, view.get(), &TutorialView::OnNext);
  return screenRoot.root;
}

}  // namespace

// The names equal those given to the screens' root objects. A template is found by this string, so
// renaming one means changing those who ask for it.
void AddSettingsTemplates(engine::SpawnPool& pool) {
  pool.AddTemplate("SettingView", BuildSettingView);
  pool.AddTemplate("CreditView", BuildCreditView);
  pool.AddTemplate("HelpView", BuildHelpView);
  pool.AddTemplate("TutorialView", BuildTutorialView);
}

}  // namespace fighter
