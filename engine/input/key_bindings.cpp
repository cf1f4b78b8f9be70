/*
 * Holds the one table that links keys to axes and buttons; InputState drives its inputs from it,
 * the script uses it to tell button names from key names, and the Markdown table is printed from
 * it.
 */
#include "engine/input/key_bindings.h"

#include <array>

namespace engine {
namespace {

// Adding a row means raising the array size, or the code does not compile. A row fills either the
// axis or the button; the Escape row fills neither, so it is read as a key.
constexpr std::array<KeyBinding, 15> kBindings = {{
    {KeyCode::LeftArrow, "Horizontal", -1.0f, "", "move left"},
    {KeyCode::A, "Horizontal", -1.0f, "", "move left"},
    {KeyCode::RightArrow, "Horizontal", 1.0f, "", "move right"},
    {KeyCode::D, "Horizontal", 1.0f, "", "move right"},
    {KeyCode::UpArrow, "Vertical", 1.0f, "", "move up"},
    {KeyCode::W, "Vertical", 1.0f, "", "move up"},
    {KeyCode::DownArrow, "Vertical", -1.0f, "", "move down"},
    {KeyCode::S, "Vertical", -1.0f, "", "move down"},
    {KeyCode::J, "", 0.0f, "ATK", "attack (tap again for the next combo step)"},
    {KeyCode::K, "", 0.0f, "BLOCK", "block (hold to keep guarding)"},
    {KeyCode::L, "", 0.0f, "KI", "KI blast"},
    {KeyCode::I, "", 0.0f, "CHARGE", "charge KI (hold)"},
    {KeyCode::U, "", 0.0f, "TELEPORT", "teleport to the opponent"},
    {KeyCode::Space, "", 0.0f, "SCREEN_TAB", "tap the screen (beam clash)"},
    {KeyCode::Escape, "", 0.0f, "", "back key: back, pause, exit dialog"},
}};

}  // namespace

// The span points at static data and stays valid for the whole run.
std::span<const KeyBinding> KeyBindings() { return kBindings; }

bool IsBoundAxis(std::string_view name) {
  for (const KeyBinding& b : kBindings) {
    // Rows without an axis hold an empty string; the check keeps an empty name from matching them.
    // The comparison is case-sensitive.
    if (!b.axis.empty() && b.axis == name) return true;
  }
  return false;
}

bool IsBoundButton(std::string_view name) {
  for (const KeyBinding& b : kBindings) {
    if (!b.button.empty() && b.button == name) return true;
  }
  return false;
}

std::string KeyBindingsMarkdown() {
  std::string table = "| Key | Drives | In the game |\n|---|---|---|\n";
  for (const KeyBinding& b : kBindings) {
    std::string drives;
    if (!b.axis.empty()) {
      // Prints only the direction: a value below zero becomes -1, the rest +1.
      drives = "axis \"" + std::string(b.axis) + "\" " + (b.axisValue < 0.0f ? "-1" : "+1");
    } else if (!b.button.empty()) {
      drives = "button \"" + std::string(b.button) + "\"";
    } else {
      drives = "the back key";
    }
    table += "| " + std::string(KeyName(b.key)) + " | " + drives + " | " + std::string(b.meaning) + " |\n";
  }
  return table;
}

}  // namespace engine
