/*
 * Overwrites the whole snapshot on each call, so a press flag lasts until the next call.
 */
#include "battle/input/input_manager.h"

#include "battle/fighter/fighter_math.h"
#include "engine/input/input.h"

namespace fighter {

void InputManager::UpdateInput() {
  using engine::Input;
  // Only the direction survives: axes (0.3, 0.4) have length 0.5 and become (0.6, 0.8).
  const engine::Vector2 stick = Normalized(engine::Vector2{Input::GetAxis(kHorizontal), Input::GetAxis(kVertical)});
  moveX = stick.x;
  moveY = stick.y;
  attack = Input::GetButtonDown(kAtk);
  ki = Input::GetButtonDown(kKi);
  teleport = Input::GetButtonDown(kTeleport);
  blockPress = Input::GetButtonDown(kBlock);
  blockHold = Input::GetButton(kBlock);
  charge = Input::GetButton(kCharge);
  screenTab = Input::GetButtonDown(kScreenTab);
}

}  // namespace fighter
