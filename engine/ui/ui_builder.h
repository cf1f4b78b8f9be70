#pragma once
// Short-hands for building UI trees in templates: each makes an active
// object under `parent` with a RectTransform and the named widget.

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Button;
class GameObject;
class Image;
class InputField;
class Text;
class Transform;

namespace ui {

/// A root canvas (reference 1280x720) with the given sorting order.
Ref<GameObject> CreateCanvas(std::string name, int sortingOrder, Transform* parent = nullptr);
/// An empty element stretched over its parent.
Ref<GameObject> CreateStretched(std::string name, Transform* parent);
/// An empty element of `size` at `position` from the parent's `anchor` point (0..1).
Ref<GameObject> CreateRect(std::string name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 position = {});
/// Adds an Image (colour, optional picture) to the object.
Ref<Image> AddImage(GameObject& object, Color color, std::string sprite = {});
/// Adds a Text to the object.
Ref<Text> AddText(GameObject& object, std::string text, int fontSize = 28, Color color = {1, 1, 1, 1});
/// A button: an image with a Button, and a stretched child "Text" with the caption.
Ref<Button> CreateButton(std::string name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 position,
                         std::string caption, Color color = {0.2f, 0.4f, 0.8f, 1.0f});
/// An input field: an image, a child "Text" for the text and a child "Placeholder" for the hint.
Ref<InputField> CreateInputField(std::string name, Transform* parent, Vector2 anchor, Vector2 size, Vector2 position,
                                 std::string hint);

}  // namespace ui
}  // namespace engine
