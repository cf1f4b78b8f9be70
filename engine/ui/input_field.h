#pragma once
// A one-line text entry. A click focuses it; typed text goes to the focused
// field. `onValueChanged` fires on every change of the text, `onEndEdit`
// when editing ends (focus lost or submitted), both with the text.

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace engine {

class InputField : public Component {
 public:
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  /// The label that shows the text, and the hint shown while it is empty.
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  int characterLimit = 0;  ///< 0 = no limit (counted in bytes)
  bool interactable = true;

  [[nodiscard]] const std::string& text() const { return text_; }
  /// Sets the text (cut to the limit) and fires onValueChanged when it changed.
  void SetText(std::string_view text);
  void SetTextWithoutNotify(std::string_view text);

  // ---- editing
  void ActivateInputField();
  /// Ends editing: fires onEndEdit with the text.
  void DeactivateInputField();
  [[nodiscard]] bool isFocused() const;
  /// Typing into the field (appends at the end).
  void AppendText(std::string_view typed);
  /// Removes the last character (a whole UTF-8 sequence).
  void Backspace();

 protected:
  void OnDisable() override;

 private:
  void Show();
  std::string text_;
};

}  // namespace engine
