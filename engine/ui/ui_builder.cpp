/*
 * Builds small UI trees by creating a game object, giving it a RectTransform and then adding
 * widgets. The button and input field builders go through CreateRect, AddImage, CreateStretched
 * and AddText, so a change to one of those reaches them as well. These two return the widget
 * component rather than its object. Nothing is kept here between calls.
 */
#include "engine/ui/ui_builder.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

Ref<GameObject> CreateCanvas(std::string name, int sortingOrder, Transform* parent) {
  auto object = GameObject::Create(std::move(name), parent);
  object->AddComponent<RectTransform>()->StretchToParent();
  // The order ranks root canvases; a canvas created under another one is left out of
  // CanvasesInDrawOrder and draws as part of its root.
  object->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  return object;
}

Ref<GameObject> CreateStretched(std::string name, Transform* parent) {
  auto object = GameObject::Create(std::move(name), parent);
  object->AddComponent<RectTransform>()->StretchToParent();
  return object;
}

Ref<GameObject> CreateRect(std::string name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 position) {
  auto object = GameObject::Create(std::move(name), parent);
  object->AddComponent<RectTransform>()->AnchorAt(anchor, size, position);
  return object;
}

Ref<Image> AddImage(GameObject& object, Color color, std::string sprite) {
  auto image = object.AddComponent<Image>();
  image->color = color;
  image->sprite = std::move(sprite);
  return image;
}

Ref<Text> AddText(GameObject& object, std::string text, int fontSize, Color color) {
  auto label = object.AddComponent<Text>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->color = color;
  return label;
}

Ref<Button> CreateButton(std::string name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 position,
                         std::string caption, Color color) {
  auto object = CreateRect(std::move(name), parent, anchor, size, position);
  // The image sits on the button's own object and the caption on a child. The draw walk emits a
  // parent before its children, so the caption lands on top.
  AddImage(*object, color);
  auto button = object->AddComponent<Button>();
  auto label = CreateStretched("Text", &object->transform());
  AddText(*label, std::move(caption));
  return button;
}

Ref<InputField> CreateInputField(std::string name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 position,
                                 std::string hint) {
  auto object = CreateRect(std::move(name), parent, anchor, size, position);
  AddImage(*object, {0.95f, 0.95f, 0.95f, 1.0f});
  auto field = object->AddComponent<InputField>();
  auto textObject = CreateStretched("Text", &object->transform());
  // Both labels stretch over the field at size 28, so the hint covers the same area as the typed
  // text, in a lighter grey.
  field->textComponent = AddText(*textObject, "", 28, {0.1f, 0.1f, 0.1f, 1.0f});
  auto hintObject = CreateStretched("Placeholder", &object->transform());
  field->placeholder = AddText(*hintObject, std::move(hint), 28, {0.5f, 0.5f, 0.5f, 1.0f});
  return field;
}

}  // namespace engine::ui
