/*
 * Makes the common pieces of full-screen menu views, each function adding one piece under the
 * given root and returning the part that callers may need to change. ScreenRoot comes first, since
 * the other pieces are attached to the transform it provides.
 */
#include "game/ui/menu_screen_parts.h"

#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"

namespace fighter::screen_parts {

namespace ui = engine::ui;

engine::Ref<engine::GameObject> ScreenRoot(const std::string& name, engine::Transform* parent,
                                           const std::string& backdrop) {
  auto root = ui::CreateStretched(name, parent);
  auto background = ui::CreateStretched("Background", &root->transform());
  // Takes taps on purpose, so that they do not reach whatever lies beneath the screen.
  ui::AddImage(*background, {1, 1, 1, 1}, backdrop)->raycastTarget = true;
  return root;
}

engine::Ref<engine::Text> Title(engine::Transform& root, const std::string& caption) {
  auto title = ui::CreateRect("Title", &root, {0.5f, 1.0f}, {700.0f, 80.0f}, {0.0f, -52.0f});
  return ui::AddText(*title, caption, 52, kGold);
}

CurrencyCorner Currencies(engine::Transform& root) {
  auto corner = ui::CreateRect("Currencies", &root, {1.0f, 1.0f}, {330.0f, 64.0f}, {-185.0f, -52.0f});
  ui::AddImage(*corner, {0.0f, 0.0f, 0.0f, 0.45f});
  // Adds one icon and its amount, with x as the icon's offset from the corner's left edge. The
  // label goes 88 units further right: 118 for ruma, 280 for diamonds.
  const auto amount = [&](const char* name, const char* icon, float x) {
    auto picture =
        ui::CreateRect(std::string(name) + "Icon", &corner->transform(), {0.0f, 0.5f}, {46.0f, 46.0f}, {x, 0.0f});
    ui::AddImage(*picture, {1, 1, 1, 1}, icon)->preserveAspect = true;
    auto text = ui::CreateRect(name, &corner->transform(), {0.0f, 0.5f}, {110.0f, 50.0f}, {x + 88.0f, 0.0f});
    auto label = ui::AddText(*text, "0", 30);
    label->alignment = engine::TextAnchor::MiddleLeft;
    return label;
  };
  // Filled in by position, so the order must match the fields of CurrencyCorner: ruma, then
  // diamonds.
  return {amount("Ruma", "UI/Icons/ruma", 30.0f), amount("Diamonds", "UI/Icons/diamond", 192.0f)};
}

engine::Ref<engine::Button> BottomButton(engine::Transform& root, const std::string& name, const std::string& caption,
                                         float anchorX, engine::Color color, engine::Action<> onClick) {
  // Pushes the button inwards from the side it is anchored to: 0 gives 150, 1 gives -150, and
  // exactly 0.5 stays centred. Half of the 250 width is 125, which leaves a 25-unit margin.
  const float x = anchorX < 0.5f ? 150.0f : (anchorX > 0.5f ? -150.0f : 0.0f);
  auto button = ui::CreateButton(name, &root, {anchorX, 0.0f}, {250.0f, 84.0f}, {x, 62.0f}, caption, color);
  if (auto text = CaptionOf(*button)) text->fontSize = 34;
  // The handler was taken by value and is moved on, so onClick must not be used after this line.
  button->onClick.Add(std::move(onClick));
  return button;
}

engine::Ref<engine::Text> Label(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                engine::Vector2 size, const std::string& text, int fontSize, engine::Color color,
                                engine::Vector2 position) {
  auto object = ui::CreateRect(name, &parent, anchor, size, position);
  return ui::AddText(*object, text, fontSize, color);
}

// Returns an empty reference when the button has no "Text" child, so callers test the result as
// BottomButton does.
engine::Ref<engine::Text> CaptionOf(engine::Button& button) {
  engine::Transform* text = button.gameObject().transform().Find("Text");
  return text != nullptr ? text->gameObject().GetComponent<engine::Text>() : engine::Ref<engine::Text>();
}

}  // namespace fighter::screen_parts
