#pragma once
// One cell of the fighter grid: a background that tells chosen, free and
// locked apart, and the fighter's face ("UI/MenuAvatar/<image>"), greyed
// while the fighter is locked. The views give its button its click.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace fighter {

class CharacterItem : public engine::Component {
 public:
  // ---- set on the template: the background's pictures
  std::string SPR_ACTIVE;  ///< chosen
  std::string SPR_NORMAL;  ///< not chosen
  std::string SPR_UNKNOW;  ///< locked
  engine::Ref<engine::Button> BTN_CHOOSE;
  engine::Ref<engine::Image> IMG_BG;
  engine::Ref<engine::Image> IMG_AVATAR;

  /// Shows the face `image`; grey on the locked background while not `isUnlocked`.
  void ShowData(const std::string& image, bool isUnlocked);
  /// Hides the face; the locked background.
  void ShowLock();
  /// The chosen or the normal background.
  void SetChoosed(bool isChoosed);
};

}  // namespace fighter
