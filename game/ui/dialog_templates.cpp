/*
 * Builds the general dialogs as object trees and registers them with a spawn pool under their
 * names. The builders share a pattern: DialogFrame makes the backdrop and the content panel, the
 * dialog component goes on the root, and the widgets go under "Content" with their taps bound to
 * that component. Widgets that the dialog has to change later are stored in its fields.
 * AddDialogTemplates is the entry point and also pulls in the gift and shop dialogs.
 */
#include "game/ui/dialog_templates.h"

#include "engine/core/game_object.h"
#include "engine/pool/spawn_pool.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "game/ui/gift_dialog_templates.h"
#include "game/ui/shop_templates.h"
#include "navigation/dialogs/achievement_dialog.h"
#include "navigation/dialogs/exit_game_dialog.h"
#include "navigation/dialogs/message_dialog.h"
#include "navigation/dialogs/message_with_option_dialog.h"
#include "navigation/dialogs/rating_dialog.h"
#include "navigation/dialogs/yes_no_dialog.h"

namespace fighter {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;
using engine::Transform;

constexpr engine::Vector2 kButtonSize{220.0f, 70.0f};

// A dialog root: a dim full-screen backdrop that keeps taps off the view
// beneath, and the "Content" panel the widgets sit on.
Ref<GameObject> DialogFrame(const char* name, Transform* parent, engine::Vector2 panelSize) {
  // The root is what gets returned, not the panel: it carries the dialog component, and a builder
  // must hand back the top of its tree. ContentOf finds the panel again by name.
  auto root = ui::CreateStretched(name, parent);
  ui::AddImage(*root, {0.0f, 0.0f, 0.0f, 0.6f});
  auto content = ui::CreateRect("Content", &root->transform(), {0.5f, 0.5f}, panelSize);
  ui::AddImage(*content, {0.16f, 0.18f, 0.30f, 1.0f});
  return root;
}

// Works only on a root made by DialogFrame, since the "Content" child is dereferenced without a
// check. Renaming that child means changing both places.
Transform& ContentOf(GameObject& root) { return *root.transform().Find("Content"); }

// Placed by anchor alone, as a fraction of the parent: {0.5, 0.6} in a 360-high panel is 216 units
// above its bottom edge.
Ref<engine::Text> Label(Transform& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                        const char* text, int fontSize = 30) {
  auto object = ui::CreateRect(name, &parent, anchor, size);
  return ui::AddText(*object, text, fontSize);
}

// D is deduced from both the dialog and the method pointer, and the two must agree. A method that
// the dialog merely inherits has its base class in the pointer type, so passing it would not
// compile.
template <class D>
Ref<engine::Button> WiredButton(Transform& parent, const char* name, engine::Vector2 anchor, const char* caption,
                                D* dialog, void (D::*onClick)()) {
  auto button = ui::CreateButton(name, &parent, anchor, kButtonSize, {}, caption);
  button->onClick.Add(engine::Action<>::Bind(dialog, onClick));
  return button;
}

// Relies on the button having a "Text" child; without one the lookup result would be dereferenced
// as null.
Ref<engine::Text> CaptionOf(engine::Button& button) {
  return button.gameObject().transform().Find("Text")->gameObject().GetComponent<engine::Text>();
}

Ref<GameObject> BuildMessageDialog(Transform* parent) {
  auto root = DialogFrame("MessageDialog", parent, {640.0f, 360.0f});
  auto dialog = root->AddComponent<MessageDialog>();
  Transform& content = ContentOf(*root);
  // Left blank in the template and reachable through msg, because the wording differs with each
  // use of the dialog.
  dialog->msg = Label(content, "Message", {0.5f, 0.6f}, {580.0f, 200.0f}, "");
  WiredButton(content, "CloseButton", {0.5f, 0.18f}, "OK", dialog.get(), &MessageDialog::OnBack);
  return root;
}

Ref<GameObject> BuildMessageWithOptionDialog(Transform* parent) {
  auto root = DialogFrame("MessageWithOptionDialog", parent, {640.0f, 360.0f});
  auto dialog = root->AddComponent<MessageWithOptionDialog>();
  Transform& content = ContentOf(*root);
  dialog->msg = Label(content, "Message", {0.5f, 0.6f}, {580.0f, 200.0f}, "");
  // Made with CreateButton instead of WiredButton because its action is not fixed by the template:
  // no handler is bound here, the caption is empty, and the dialog gets both the button and its
  // text.
  auto option = ui::CreateButton("OptionButton", &content, {0.28f, 0.18f}, kButtonSize, {}, "");
  dialog->optionButton = option;
  dialog->optionText = CaptionOf(*option);
  auto close =
      WiredButton(content, "CloseButton", {0.72f, 0.18f}, "Close", dialog.get(), &MessageWithOptionDialog::OnBack);
  // The close button's caption is handed over too, so "Close" is just the starting text. The tap
  // itself is already bound to OnBack.
  dialog->okText = CaptionOf(*close);
  return root;
}

Ref<GameObject> BuildYesNoDialog(Transform* parent) {
  auto root = DialogFrame("YesNoDialog", parent, {640.0f, 360.0f});
  auto dialog = root->AddComponent<YesNoDialog>();
  Transform& content = ContentOf(*root);
  dialog->msg = Label(content, "Message", {0.5f, 0.6f}, {580.0f, 200.0f}, "");
  // Anchors 0.28 and 0.72 of a 640-wide panel are about 179 and 461. With buttons 220 wide, that
  // leaves roughly 62 units between them.
  WiredButton(content, "YesButton", {0.28f, 0.18f}, "Yes", dialog.get(), &YesNoDialog::OnYes);
  WiredButton(content, "NoButton", {0.72f, 0.18f}, "No", dialog.get(), &YesNoDialog::OnNo);
  return root;
}

Ref<GameObject> BuildExitGameDialog(Transform* parent) {
  auto root = DialogFrame("ExitGameDialog", parent, {640.0f, 320.0f});
  auto dialog = root->AddComponent<ExitGameDialog>();
  Transform& content = ContentOf(*root);
  // The question is fixed, so its label is not stored in the dialog, unlike the msg of the message
  // dialogs.
  Label(content, "Message", {0.5f, 0.62f}, {580.0f, 160.0f}, "Do you want to quit the game?");
  WiredButton(content, "OKButton", {0.28f, 0.2f}, "OK", dialog.get(), &ExitGameDialog::OnOK);
  WiredButton(content, "CancelButton", {0.72f, 0.2f}, "Cancel", dialog.get(), &ExitGameDialog::OnCancel);
  return root;
}

Ref<GameObject> BuildRatingDialog(Transform* parent) {
  auto root = DialogFrame("RatingDialog", parent, {640.0f, 360.0f});
  auto dialog = root->AddComponent<RatingDialog>();
  Transform& content = ContentOf(*root);
  // The reward is written out as plain text here, so a change to the number of diamonds granted
  // must be repeated in this string.
  Label(content, "Message", {0.5f, 0.62f}, {580.0f, 180.0f}, "Enjoying the game? Rate us and get 3 diamonds!");
  WiredButton(content, "YesButton", {0.28f, 0.18f}, "Rate", dialog.get(), &RatingDialog::OnYes);
  WiredButton(content, "NoButton", {0.72f, 0.18f}, "Later", dialog.get(), &RatingDialog::OnNo);
  return root;
}

Ref<GameObject> BuildAchievementDialog(Transform* parent) {
  auto root = DialogFrame("AchievementDialog", parent, {640.0f, 380.0f});
  auto dialog = root->AddComponent<AchievementDialog>();
  Transform& content = ContentOf(*root);
  // The 30 in this title and in the "0/30" counter below are separate starting texts. Both labels
  // are stored in the dialog, so it can replace them.
  dialog->Title = Label(content, "Title", {0.5f, 0.82f}, {580.0f, 60.0f}, "Watch 30 videos", 34);
  auto barBack = ui::CreateRect("ProgressBack", &content, {0.5f, 0.55f}, {500.0f, 40.0f});
  ui::AddImage(*barBack, {0.05f, 0.05f, 0.08f, 1.0f});
  // A child stretched over the dark bar, so its full size is 500 by 40 and the dark image shows
  // wherever the fill does not reach.
  auto bar = ui::CreateStretched("ProgressBar", &barBack->transform());
  auto fill = ui::AddImage(*bar, {0.95f, 0.75f, 0.2f, 1.0f});
  // The bar grows through fillAmount, a fraction from 0 to 1, and not by resizing: 15 of 30 videos
  // would be 0.5, or 250 of the 500 units.
  fill->type = engine::ImageType::Filled;
  fill->fillMethod = engine::FillMethod::Horizontal;
  fill->fillAmount = 0.0f;
  dialog->ProgressBar = fill;
  dialog->CurrentAdsWatched = Label(content, "CurrentAdsWatched", {0.5f, 0.38f}, {300.0f, 50.0f}, "0/30");
  WiredButton(content, "CloseButton", {0.5f, 0.14f}, "OK", dialog.get(), &AchievementDialog::OnBack);
  return root;
}

}  // namespace

void AddDialogTemplates(engine::SpawnPool& pool) {
  // Each template name repeats the root name given in its builder. The functions are passed
  // uncalled, so every builder has to keep the same signature: parent in, root out.
  pool.AddTemplate("MessageDialog", BuildMessageDialog);
  pool.AddTemplate("MessageWithOptionDialog", BuildMessageWithOptionDialog);
  pool.AddTemplate("YesNoDialog", BuildYesNoDialog);
  pool.AddTemplate("ExitGameDialog", BuildExitGameDialog);
  pool.AddTemplate("RatingDialog", BuildRatingDialog);
  pool.AddTemplate("AchievementDialog", BuildAchievementDialog);
  AddGiftDialogTemplates(pool);
  AddShopDialogTemplates(pool);
}

}  // namespace fighter
