/*
 * Builds the touch canvas in code, giving each control the same InputManager name that UpdateInput
 * later reads. A changed constant therefore reaches both sides at once.
 */
#include "battle/input/touch_control_layout.h"

#include <string>

#include "battle/input/input_manager.h"
#include "engine/input/touch_controls.h"
#include "engine/ui/ui_builder.h"

namespace fighter {
namespace {

// The anchor is the bottom right corner, so a negative x moves left and a positive y moves up.
// `name` serves three times: as the object's name, its label and the button it presses.
void AddButton(engine::Transform& canvas, std::string_view name, engine::Vector2 position, engine::Color color) {
  auto button = engine::ui::CreateRect(std::string(name), &canvas, {1.0f, 0.0f}, {110.0f, 110.0f}, position);
  engine::ui::AddImage(*button, color);
  engine::ui::AddText(*engine::ui::CreateStretched("Text", &button->transform()), std::string(name), 24);
  button->AddComponent<engine::TouchButton>()->buttonName = std::string(name);
}

}  // namespace

engine::Ref<engine::GameObject> CreateTouchControls(engine::Transform* parent) {
  auto canvas = engine::ui::CreateCanvas("TouchControls", kTouchControlsOrder, parent);
  engine::Transform& root = canvas->transform();
  // Behind everything: a tap anywhere else on the screen.
  auto screen = engine::ui::CreateStretched(std::string(InputManager::kScreenTab), &root);
  // Nearly transparent, so the fight stays visible through an image that covers the whole screen.
  engine::ui::AddImage(*screen, {0.0f, 0.0f, 0.0f, 0.01f});
  screen->AddComponent<engine::TouchButton>()->buttonName = std::string(InputManager::kScreenTab);

  // Anchored to the bottom left corner, hence the positive offsets, unlike the buttons below.
  auto stick = engine::ui::CreateRect("Stick", &root, {0.0f, 0.0f}, {220.0f, 220.0f}, {160.0f, 160.0f});
  engine::ui::AddImage(*stick, {1.0f, 1.0f, 1.0f, 0.25f});
  auto touch = stick->AddComponent<engine::TouchStick>();
  touch->horizontalAxis = std::string(InputManager::kHorizontal);
  touch->verticalAxis = std::string(InputManager::kVertical);
  touch->radius = 30.0f;  // a small push already counts: the fighter flies at full speed

  // Neighbours in a row or column sit 130 apart (ATK at y 110, KI at y 240), which leaves 20
  // between buttons 110 wide.
  AddButton(root, InputManager::kAtk, {-110.0f, 110.0f}, {0.85f, 0.25f, 0.2f, 0.8f});
  AddButton(root, InputManager::kBlock, {-240.0f, 80.0f}, {0.25f, 0.45f, 0.85f, 0.8f});
  AddButton(root, InputManager::kKi, {-110.0f, 240.0f}, {0.95f, 0.75f, 0.2f, 0.8f});
  AddButton(root, InputManager::kCharge, {-240.0f, 210.0f}, {0.55f, 0.3f, 0.8f, 0.8f});
  AddButton(root, InputManager::kTeleport, {-370.0f, 80.0f}, {0.3f, 0.75f, 0.45f, 0.8f});
  return canvas;
}

}  // namespace fighter
