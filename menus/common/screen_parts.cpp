/*
 * Assembles the common pieces of the menu screens from plain rects, tinted images and texts.
 * BuildTitledScreen lays down the backdrop and title, and the other builders add buttons, labels
 * and panels to a parent the caller gives. Creation order matters throughout, because later
 * siblings draw over earlier ones. Decorative images turn raycastTarget off so that taps pass
 * through them to what lies beneath.
 */
#include "menus/common/screen_parts.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/common/text_shadow.h"

namespace fighter::screen {

namespace ui = engine::ui;

namespace {

// Alpha stays as it is, so a darker shade is no more transparent than its source.
engine::Color Scaled(engine::Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

// A band of the parent between two heights (fractions from the bottom).
engine::Ref<engine::Image> Band(const std::string& name, engine::Transform* parent, float from, float to,
                                engine::Color color) {
  auto band = ui::CreateStretched(name, parent);
  auto rect = band->GetComponent<engine::RectTransform>();
  // Only the anchors change here; the height follows the parent, so 0.86 to 1.0 is its top 14
  // percent at whatever size.
  rect->anchorMin = {0.0f, from};
  rect->anchorMax = {1.0f, to};
  auto image = ui::AddImage(*band, color);
  image->raycastTarget = false;
  return image;
}

}  // namespace

engine::Color FaceColor(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Primary:
      return {0.93f, 0.42f, 0.13f, 1.0f};
    case ButtonStyle::Secondary:
      return {0.22f, 0.45f, 0.78f, 1.0f};
    case ButtonStyle::Reward:
      return {0.18f, 0.66f, 0.32f, 1.0f};
    case ButtonStyle::Back:
      return {0.25f, 0.27f, 0.38f, 1.0f};
  }
  // Reached only by a value outside the enum, such as a bad cast; grey keeps the result defined.
  return {0.5f, 0.5f, 0.5f, 1.0f};
}

TitledScreen BuildTitledScreen(std::string name, engine::Transform* parent, std::string title) {
  TitledScreen screen;
  screen.root = ui::CreateStretched(std::move(name), parent);
  auto& root = screen.root->transform();
  // The backdrop takes the taps nothing else takes, so none reach a view beneath.
  auto backdrop = ui::CreateStretched("Background", &root);
  // Unlike the bands, this image keeps its raycastTarget, which is what lets it catch stray taps.
  ui::AddImage(*backdrop, kBackdropBottom);
  constexpr int kSteps = 6;  // a stepped gradient from the warm floor to the night sky
  for (int i = 0; i < kSteps; ++i) {
    // Runs from 1/6 to 1, so the last step has exactly the top colour, and the plain bottom colour
    // shows only below the first band.
    const float t = static_cast<float>(i + 1) / kSteps;
    const engine::Color c{kBackdropBottom.r + (kBackdropTop.r - kBackdropBottom.r) * t,
                          kBackdropBottom.g + (kBackdropTop.g - kBackdropBottom.g) * t,
                          kBackdropBottom.b + (kBackdropTop.b - kBackdropBottom.b) * t, 1.0f};
    // Each band reaches up to 1.0 and the next covers its upper part, so no seam can open between
    // steps. The lower edges go from 0.25 (i = 0) by 0.125 a step to 0.875 (i = 5).
    Band("Sky" + std::to_string(i), &backdrop->transform(), 0.25f + 0.75f * (t - 1.0f / kSteps), 1.0f, c);
  }
  Band("TitleBand", &root, 0.86f, 1.0f, kPanelDark);
  // A thin line directly under the title band: its top, 0.86, is the band's bottom, so the two
  // values must move together.
  Band("TitleRule", &root, 0.855f, 0.86f, Scaled(kTitleGold, 0.8f));
  screen.title = CreateShadowedLabel("Title", &root, {0.5f, 1.0f}, {760.0f, 100.0f}, {0.0f, -50.0f}, std::move(title),
                                     56, kTitleGold);
  return screen;
}

engine::Ref<engine::Button> CreateGameButton(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                                             engine::Vector2 size, engine::Vector2 position, std::string caption,
                                             ButtonStyle style, int fontSize) {
  const engine::Color face = FaceColor(style);
  auto object = ui::CreateRect(std::move(name), parent, anchor, size, position);
  // The darker rim fills the whole button and is both its tint target and its tap area; the face
  // above is 8 smaller each way, leaving a border of 4.
  auto rim = ui::AddImage(*object, Scaled(face, 0.55f));
  auto button = object->AddComponent<engine::Button>();
  button->targetGraphic = rim;
  auto faceObject = ui::CreateRect("Face", &object->transform(), {0.5f, 0.5f}, {size.x - 8.0f, size.y - 8.0f});
  ui::AddImage(*faceObject, face)->raycastTarget = false;
  // Hung from the top edge and centred half its own height below the border. For a height of 72 it
  // is 30.24 tall with its centre at -19.12, so its top sits at -4, level with the face.
  auto sheen = ui::CreateRect("Sheen", &object->transform(), {0.5f, 1.0f}, {size.x - 8.0f, size.y * 0.42f},
                              {0.0f, -4.0f - size.y * 0.21f});
  ui::AddImage(*sheen, {1.0f, 1.0f, 1.0f, 0.16f})->raycastTarget = false;
  auto shadowObject = ui::CreateRect("TextShadow", &object->transform(), {0.5f, 0.5f}, size, {2.0f, -3.0f});
  // The caption is copied here and moved only into the front text below; swapping the two would
  // leave the shadow empty.
  auto shadowText = ui::AddText(*shadowObject, caption, fontSize, kShadow);
  auto label = ui::CreateStretched("Text", &object->transform());
  auto text = ui::AddText(*label, std::move(caption), fontSize, kTextLight);
  auto follow = shadowObject->AddComponent<TextShadow>();
  follow->front = text;
  follow->shadow = shadowText;
  return button;
}

// Measured from the parent's top left corner: a centre of 108 less half of 176 leaves a margin of
// 20 on the left.
engine::Ref<engine::Button> CreateBackButton(engine::Transform* parent) {
  return CreateGameButton("BackButton", parent, {0.0f, 1.0f}, {176.0f, 72.0f}, {108.0f, -50.0f}, "BACK",
                          ButtonStyle::Back, 30);
}

engine::Ref<engine::Text> CreateLabel(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                                      engine::Vector2 size, engine::Vector2 position, std::string text, int fontSize,
                                      engine::Color color) {
  auto object = ui::CreateRect(std::move(name), parent, anchor, size, position);
  return ui::AddText(*object, std::move(text), fontSize, color);
}

engine::Ref<engine::Text> CreateShadowedLabel(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                                              engine::Vector2 size, engine::Vector2 position, std::string text,
                                              int fontSize, engine::Color color) {
  // Made before the front label so that it draws beneath it, and while name is still intact, as
  // CreateLabel takes it by move.
  auto shadowObject = ui::CreateRect(name + "Shadow", parent, anchor, size, {position.x + 3.0f, position.y - 4.0f});
  auto shadow = ui::AddText(*shadowObject, text, fontSize, kShadow);
  auto front = CreateLabel(std::move(name), parent, anchor, size, position, std::move(text), fontSize, color);
  auto follow = shadowObject->AddComponent<TextShadow>();
  follow->front = front;
  follow->shadow = shadow;
  // Callers get the front text only; the shadow is reached through the TextShadow that links the
  // pair.
  return front;
}

engine::Ref<engine::Image> CreatePanel(std::string name, engine::Transform* parent, engine::Vector2 anchor,
                                       engine::Vector2 size, engine::Vector2 position, engine::Color color) {
  auto object = ui::CreateRect(std::move(name), parent, anchor, size, position);
  auto image = ui::AddImage(*object, color);
  // A panel is only a background, so it does not block taps meant for something behind it.
  image->raycastTarget = false;
  return image;
}

}  // namespace fighter::screen
