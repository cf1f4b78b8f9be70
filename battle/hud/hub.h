#pragma once
// One fighter's panel on the battle HUD: avatar, HP bar with a trailing bar
// that shows recent damage, and the KI percentage.
//
// Trailing bar: after each SetHp it waits DelayTime (0.8 s of game time),
// then shrinks by 0.001 of the bar per frame until it meets the HP bar; when
// the HP bar stands above it (a heal) it jumps up to it once its wait is over.
// Fill amounts always stay in 0..1, whatever fraction the fighter passes.

#include <string>

#include "battle/fighter/fighter_panel.h"
#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fighter {

class Hub : public engine::Component, public FighterPanel {
 public:
  engine::Ref<engine::Image> IMG_AVATAR;
  engine::Ref<engine::Image> IMG_HP;
  engine::Ref<engine::Image> IMG_DELAYHP;
  engine::Ref<engine::Text> TXT_KI;
  static inline float DelayTime = 0.8f;

  /// The avatar shows the picture "UI/MenuAvatar/<image>".
  void SetAvatar(const std::string& image);
  /// The avatar shows the picture `sprite` (a full picture path); no caller yet.
  void SetAvatarSprite(const std::string& sprite);
  /// No effect.
  void SetMaxHp(float maxHp);
  /// `hp_`: HP over maximum HP.
  void SetHp(float hp_) override;
  /// Shows "<integer part>%".
  void SetKi(float ki_) override;

  [[nodiscard]] float lastTime() const { return mLastTime; }

 protected:
  void Update() override;

 private:
  float mLastTime = 0.0f;  ///< seconds before the trailing bar starts to shrink
};

}  // namespace fighter
