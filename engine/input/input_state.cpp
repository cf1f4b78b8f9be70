/*
 * Tracks who holds each key, button and the mouse, and derives "down" and "up" from frame stamps
 * instead of clearing flags every frame. The setters pass through Hold, which stamps the current
 * frame when the first holder comes or the last one leaves; the queries compare that stamp with
 * the frame given to BeginFrame. Axes work differently: each source has its own slot, and Axis()
 * adds the slots and the held bound keys when asked.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <cmath>

#include "engine/input/key_bindings.h"

namespace engine {

InputState::InputState() {
  for (const KeyBinding& binding : KeyBindings()) {
    // Several rows may name the same axis or button; the lookup makes one entry for them all.
    if (!binding.button.empty() && buttons_.find(binding.button) == buttons_.end()) {
      buttons_.emplace(std::string(binding.button), Held{});
    }
    if (!binding.axis.empty() && axes_.find(binding.axis) == axes_.end()) {
      axes_.emplace(std::string(binding.axis), std::array<float, kSources>{});
    }
  }
}

// Stamps only the change between nobody and somebody. If J holds ATK from frame 10 and the script
// from 12, down stays 10; J leaving at 15 stamps nothing, and the script leaving at 18 sets up to
// 18. Releasing what was not held changes nothing.
void InputState::Hold(Held& held, Holder holder, bool down) const {
  if (down) {
    if (held.holders.empty()) held.down = frame_;
    held.holders.insert(holder);
    return;
  }
  if (held.holders.erase(holder) > 0 && held.holders.empty()) held.up = frame_;
}

void InputState::SetKey(InputSource source, KeyCode key, bool down) {
  // Count is one past the last element of keys_, so it must not be used as an index.
  if (key == KeyCode::None || key == KeyCode::Count) return;
  const int s = static_cast<int>(source);
  Hold(keys_[static_cast<std::size_t>(key)], {s, 0}, down);
  for (const KeyBinding& binding : KeyBindings()) {
    if (binding.key != key || binding.button.empty()) continue;
    auto it = buttons_.find(binding.button);
    if (it == buttons_.end()) it = buttons_.emplace(std::string(binding.button), Held{}).first;
    // The key number plus one keeps this holder apart from a direct press, which uses 0: J is 10,
    // so it holds ATK as {source, 11}. Letting go of J then leaves a SetButton hold from the same
    // source in place.
    Hold(it->second, {s, static_cast<int>(key) + 1}, down);
  }
}

void InputState::SetButton(InputSource source, std::string_view button, bool down) {
  auto it = buttons_.find(button);
  if (it == buttons_.end()) {
    // Releasing an unknown name adds no entry to the map.
    if (!down) return;
    it = buttons_.emplace(std::string(button), Held{}).first;
  }
  Hold(it->second, {static_cast<int>(source), 0}, down);
}

void InputState::SetAxis(InputSource source, std::string_view axis, float value) {
  // std::clamp would let a NaN through, and it would then spoil the sum in Axis().
  if (!std::isfinite(value)) value = 0.0f;
  auto it = axes_.find(axis);
  if (it == axes_.end()) it = axes_.emplace(std::string(axis), std::array<float, kSources>{}).first;
  it->second.at(static_cast<std::size_t>(source)) = std::clamp(value, -1.0f, 1.0f);
}

void InputState::ReleaseAll(InputSource source) {
  const int s = static_cast<int>(source);
  for (std::size_t k = 0; k < keys_.size(); ++k) {
    // Goes through SetKey so the buttons bound to the key are released too; the loop over buttons_
    // below removes direct holds only.
    if (keys_[k].holders.contains({s, 0})) SetKey(source, static_cast<KeyCode>(k), false);
  }
  for (auto& [name, held] : buttons_) Hold(held, {s, 0}, false);
  for (auto& [name, values] : axes_) values.at(static_cast<std::size_t>(s)) = 0.0f;
  Hold(mouseButton_, {s, 0}, false);
}

void InputState::SetMouseButton(InputSource source, bool down) {
  Hold(mouseButton_, {static_cast<int>(source), 0}, down);
}

float InputState::Axis(std::string_view axis) const {
  float value = 0.0f;
  if (const auto it = axes_.find(axis); it != axes_.end()) {
    for (const float v : it->second) value += v;
  }
  for (const KeyBinding& binding : KeyBindings()) {
    if (binding.axis == axis && Key(binding.key)) value += binding.axisValue;
  }
  // Clamped after adding, so opposite keys cancel (-1 + 1 = 0) while A with LeftArrow gives -2 and
  // reads as -1.
  return std::clamp(value, -1.0f, 1.0f);
}

bool InputState::Button(std::string_view button) const {
  const auto it = buttons_.find(button);
  return it != buttons_.end() && !it->second.holders.empty();
}

// Compares stamps, not holders, so a press released within the same frame still reports down.
bool InputState::ButtonDown(std::string_view button) const {
  const auto it = buttons_.find(button);
  return it != buttons_.end() && WentDown(it->second);
}

bool InputState::ButtonUp(std::string_view button) const {
  const auto it = buttons_.find(button);
  return it != buttons_.end() && WentUp(it->second);
}

bool InputState::Key(KeyCode key) const {
  if (key == KeyCode::None || key == KeyCode::Count) return false;
  return !keys_[static_cast<std::size_t>(key)].holders.empty();
}

bool InputState::KeyDown(KeyCode key) const {
  if (key == KeyCode::None || key == KeyCode::Count) return false;
  return WentDown(keys_[static_cast<std::size_t>(key)]);
}

bool InputState::KeyUp(KeyCode key) const {
  if (key == KeyCode::None || key == KeyCode::Count) return false;
  return WentUp(keys_[static_cast<std::size_t>(key)]);
}

}  // namespace engine
