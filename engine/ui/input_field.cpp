/*
 * Edits a field's text and moves keyboard focus, which UiScreen holds so that one field has it at
 * a time. Typing and Backspace go through SetText, which cuts, shows and then notifies.
 */
#include "engine/ui/input_field.h"

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// The largest length <= limit that does not split a UTF-8 sequence.
std::size_t CutPoint(const std::string& text, std::size_t limit) {
  // The byte at `limit` is the first one dropped; if it continues a character, the cut moves back
  // to that character's lead byte. A limit of 2 on a one-byte letter plus a two-byte one keeps 1
  // byte.
  std::size_t start = limit;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  return start;
}

}  // namespace

void InputField::SetTextWithoutNotify(std::string_view text) {
  std::string cut(text);
  if (characterLimit > 0 && cut.size() > static_cast<std::size_t>(characterLimit)) {
    cut.resize(CutPoint(cut, static_cast<std::size_t>(characterLimit)));
  }
  text_ = std::move(cut);
  Show();
}

void InputField::SetText(std::string_view text) {
  const std::string before = text_;
  SetTextWithoutNotify(text);
  // Compared after the cut, so typing into a full field fires nothing.
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (!interactable || !isActiveAndEnabled()) return;
  UiScreen& screen = Engine::Current().State<UiScreen>();
  // The old field's onEndEdit runs before this one takes focus.
  if (InputField* other = screen.focusedInput(); other != nullptr && other != this) other->DeactivateInputField();
  screen.SetFocusedInput(this);
}

void InputField::DeactivateInputField() {
  UiScreen& screen = Engine::Current().State<UiScreen>();
  if (screen.focusedInput() != this) return;
  // Focus is cleared first, so a handler that deactivates the field again does not fire onEndEdit
  // twice.
  screen.SetFocusedInput(nullptr);
  onEndEdit.Invoke(text_);
}

bool InputField::isFocused() const { return Engine::Current().State<UiScreen>().focusedInput() == this; }

void InputField::AppendText(std::string_view typed) { SetText(text_ + std::string(typed)); }

void InputField::Backspace() {
  if (text_.empty()) return;
  std::string shorter = text_;
  while (!shorter.empty() && (static_cast<unsigned char>(shorter.back()) & 0xC0) == 0x80) shorter.pop_back();
  if (!shorter.empty()) shorter.pop_back();
  SetText(shorter);
}

void InputField::OnDisable() {
  if (Engine::HasCurrent() && isFocused()) DeactivateInputField();
}

void InputField::Show() {
  if (Text* label = textComponent.get()) label->text = text_;
  if (Graphic* hint = placeholder.get()) hint->SetEnabled(text_.empty());
}

}  // namespace engine
