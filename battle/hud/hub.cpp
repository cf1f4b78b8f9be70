/*
 * Writes a fighter's values into its HUD widgets and animates the trailing HP bar. SetHp restarts
 * a countdown that Update runs down before it lets the trail move.
 */
#include "battle/hud/hub.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "foundation/boot/game_config.h"

namespace fighter {

void Hub::SetAvatar(const std::string& image) {
  SetAvatarSprite(GameConfig::PathOf(GameConfig::INGAME_AVATAR_PATH, image));
}

void Hub::SetAvatarSprite(const std::string& sprite) {
  if (engine::Image* avatar = IMG_AVATAR.get()) avatar->sprite = sprite;
}

void Hub::SetMaxHp(float /*maxHp*/) {}

void Hub::SetHp(float hp_) {
  engine::Image* hp = IMG_HP.get();
  engine::Image* trail = IMG_DELAYHP.get();
  if (hp == nullptr || trail == nullptr) return;
  // Runs before the new HP is written, so the trail starts from the old level. With HP at 0.8,
  // trail at 0.9 and the wait still running, the trail stays at 0.9; once the wait is over it
  // drops to 0.8.
  if (hp->fillAmount > trail->fillAmount || mLastTime < 0.0f) trail->SetFillAmount(hp->fillAmount);
  mLastTime = DelayTime;
  // A boost can lift HP above its maximum, and NaN never reaches the bar.
  hp->SetFillAmount(std::isnan(hp_) ? 0.0f : hp_);
}

void Hub::SetKi(float ki_) {
  if (engine::Text* label = TXT_KI.get()) {
    // Truncates toward zero, so 73.9 shows as "73%". NaN and infinity become 0, and the clamp
    // keeps the integer cast in range.
    const double whole = std::isfinite(ki_) ? std::trunc(static_cast<double>(ki_)) : 0.0;
    label->text = std::to_string(static_cast<long long>(std::clamp(whole, -1e15, 1e15))) + "%";
  }
}

void Hub::Update() {
  mLastTime -= engine::Time::deltaTime();
  if (mLastTime >= 0.0f) return;
  engine::Image* hp = IMG_HP.get();
  engine::Image* trail = IMG_DELAYHP.get();
  if (hp == nullptr || trail == nullptr) return;
  trail->SetFillAmount(std::max(hp->fillAmount, trail->fillAmount - 0.001f));
}

}  // namespace fighter
