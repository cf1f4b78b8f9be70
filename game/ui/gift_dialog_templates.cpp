/*
 * Builds the daily login, gift code and seasonal gift dialogs and registers them with the dialogs'
 * pool. Each builder takes a frame with a title from menuparts, puts the dialog component on the
 * frame's root, and lays out pictures, labels and buttons on the frame's content. DialogButton and
 * Picture hold the layout the three share. Widgets that change while a dialog is open are stored
 * in the component's fields, the rest stay as built.
 */
#include "game/ui/gift_dialog_templates.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/menu_template_parts.h"
#include "menus/common/screen_parts.h"
#include "menus/gifts/daily_login_dialog.h"
#include "menus/gifts/gift_code_dialog.h"
#include "menus/gifts/gift_code_manager.h"
#include "menus/gifts/noel_gift_dialog.h"
#include "menus/gifts/noel_gift_manager.h"

namespace fighter {
namespace {

namespace ui = engine::ui;
using engine::Ref;
using screen::ButtonStyle;

constexpr engine::Vector2 kDialogButton{220.0f, 84.0f};

// Buttons sit in one row 62 units above the panel's bottom edge, and x shifts them from its
// centre. The dialog and the method pointer must name the same class, since D is deduced from
// both.
template <class D>
Ref<engine::Button> DialogButton(engine::Transform& content, const char* name, float x, const char* caption,
                                 ButtonStyle style, D* dialog, void (D::*member)()) {
  auto button = screen::CreateGameButton(name, &content, {0.5f, 0.0f}, kDialogButton, {x, 62.0f}, caption, style, 32);
  button->onClick.Add(engine::Action<>::Bind(dialog, member));
  return button;
}

// Position is measured from the panel's centre. The white tint leaves the sprite's own colours
// unchanged.
Ref<engine::Image> Picture(engine::Transform& content, const char* name, engine::Vector2 position, engine::Vector2 size,
                           const char* sprite) {
  auto object = ui::CreateRect(name, &content, {0.5f, 0.5f}, size, position);
  auto image = ui::AddImage(*object, {1.0f, 1.0f, 1.0f, 1.0f}, sprite);
  // A picture is decoration, so it must not catch taps.
  image->raycastTarget = false;
  // Size is a box to fit into: a sprite that is not square keeps its proportions instead of being
  // stretched.
  image->preserveAspect = true;
  return image;
}

Ref<engine::GameObject> BuildDailyLoginDialog(engine::Transform* parent) {
  auto frame = menuparts::CreateDialogFrame("DailyLoginDialog", parent, {620.0f, 420.0f}, "DAILY GIFT");
  auto dialog = frame.root->AddComponent<DailyLoginDialog>();
  engine::Transform& at = *frame.content;
  Picture(at, "Calendar", {-150.0f, 30.0f}, {130.0f, 130.0f}, "UI/Menu/icon_calendar");
  // The coin is a plain disc sprite tinted gold, not a picture of its own, so it does not go
  // through Picture, which always tints white.
  auto coin = ui::CreateRect("Coin", &at, {0.5f, 0.5f}, {64.0f, 64.0f}, {30.0f, 30.0f});
  ui::AddImage(*coin, screen::kRumaGold, std::string(screen::kDiscSprite))->raycastTarget = false;
  // The amount comes from the dialog's own constant, so the text follows when the constant
  // changes; a value of 500 would read "+500".
  screen::CreateShadowedLabel("Reward", &at, {0.5f, 0.5f}, {240.0f, 80.0f}, {150.0f, 30.0f},
                              "+" + std::to_string(DailyLoginDialog::kRewardRuma), 60, screen::kRumaGold);
  screen::CreateLabel("LoginMessage", &at, {0.5f, 0.5f}, {560.0f, 40.0f}, {0.0f, -56.0f},
                      "Come back tomorrow for more!", 26);
  DialogButton(at, "OKButton", 0.0f, "OK", ButtonStyle::Primary, dialog.get(), &DailyLoginDialog::OnOK);
  return frame.root;
}

Ref<engine::GameObject> BuildGiftCodeDialog(engine::Transform* parent) {
  auto frame = menuparts::CreateDialogFrame("GiftCodeDialog", parent, {680.0f, 440.0f}, "GIFT CODE");
  auto dialog = frame.root->AddComponent<GiftCodeDialog>();
  engine::Transform& at = *frame.content;
  screen::CreateLabel("Hint", &at, {0.5f, 0.5f}, {620.0f, 40.0f}, {0.0f, 92.0f},
                      "Type the 8 letters and digits of your code", 24, screen::kTextDim);
  auto field = ui::CreateInputField("GiftCodeField", &at, {0.5f, 0.5f}, {460.0f, 76.0f}, {0.0f, 30.0f}, "CODE");
  // Four times the code length: for the 8 characters named in the hint the field accepts 32. The
  // limit therefore does not prove that a code has the right length.
  field->characterLimit = static_cast<int>(GiftCodeManager::kCodeLength) * 4;  // room to see a wrong paste
  // The field's text reference may be empty, in which case the font size is simply left as it was.
  if (engine::Text* text = field->textComponent.get()) text->fontSize = 38;
  dialog->GiftCodeField = field;
  // Holds just the prefix at first; the label is stored so that the ID can be put in.
  dialog->DeviceIDText = screen::CreateLabel("DeviceIDText", &at, {0.5f, 0.5f}, {560.0f, 40.0f}, {0.0f, -40.0f},
                                             "User ID: ", 26, screen::kTextLight);
  // UseButton is kept in the dialog while the close button is not. Centres at -130 and 130 with a
  // width of 220 leave 40 units between the two.
  dialog->UseButton =
      DialogButton(at, "UseButton", -130.0f, "USE", ButtonStyle::Reward, dialog.get(), &GiftCodeDialog::OnUse);
  DialogButton(at, "GiftCodeCloseButton", 130.0f, "CLOSE", ButtonStyle::Back, dialog.get(), &GiftCodeDialog::OnClose);
  return frame.root;
}

Ref<engine::GameObject> BuildNoelGiftDialog(engine::Transform* parent) {
  auto frame = menuparts::CreateDialogFrame("NoelGiftDialog", parent, {640.0f, 460.0f}, "SEASON'S GIFT");
  auto dialog = frame.root->AddComponent<NoelGiftDialog>();
  engine::Transform& at = *frame.content;
  Picture(at, "Gift", {-170.0f, 50.0f}, {120.0f, 120.0f}, "UI/Menu/icon_gift");
  Picture(at, "Fighter", {40.0f, 50.0f}, {150.0f, 150.0f}, "UI/MenuAvatar/boss15");
  // The name is read when the dialog is built, so the label does not follow a later change by
  // itself. The avatar beside it is a separate fixed sprite path, and both have to be changed
  // together.
  screen::CreateLabel("FighterName", &at, {0.5f, 0.5f}, {220.0f, 36.0f}, {200.0f, 70.0f},
                      std::string(NoelGiftManager::sNoelGiftFighter), 30, screen::kTitleGold);
  screen::CreateLabel("Free", &at, {0.5f, 0.5f}, {220.0f, 36.0f}, {200.0f, 30.0f}, "free for you", 24);
  auto cooldown = screen::CreateLabel("CooldownText", &at, {0.5f, 0.5f}, {560.0f, 44.0f}, {0.0f, -70.0f},
                                      "Cooldown: ", 32, screen::kTextLight);
  dialog->CooldownText = cooldown;
  // OK and CLAIM lie exactly on top of each other at x 0, and CLAIM is created later. The dialog
  // holds both so that it can show one at a time; with both active they would overlap.
  dialog->OKButton = DialogButton(at, "OKButton", 0.0f, "OK", ButtonStyle::Back, dialog.get(), &NoelGiftDialog::OnOK);
  dialog->ClaimButton =
      DialogButton(at, "ClaimButton", 0.0f, "CLAIM", ButtonStyle::Reward, dialog.get(), &NoelGiftDialog::OnClaim);
  return frame.root;
}

}  // namespace

void AddGiftDialogTemplates(engine::SpawnPool& pool) {
  // These names are the keys the pool knows the dialogs by, and they match the root names used in
  // the builders.
  pool.AddTemplate("DailyLoginDialog", BuildDailyLoginDialog);
  pool.AddTemplate("GiftCodeDialog", BuildGiftCodeDialog);
  pool.AddTemplate("NoelGiftDialog", BuildNoelGiftDialog);
}

}  // namespace fighter
