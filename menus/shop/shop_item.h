#pragma once
// One fighter's card in the shop: the fighter's animated figure, its name,
// and what it takes to unlock it (the unlock button with a price and a
// currency icon, or a video count), or the unlocked mark. The shop fills it;
// the card only shows.
//
//   SetUnlocked(true)                     the unlocked mark instead of the button
//   SetPrice(RUMAE, 500, 0)               "x500" with the ruma icon
//   SetPrice(DIRECT_ADS, 5, 4)            "View 4/5 Ads\nto unlock"
//   SetPrice(ADS, 5, 0)                   "View total 5 Ads\nto unlock"

#include <string>

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fighter {

class ShopItem : public engine::Component {
 public:
  // ---- set on the template
  engine::Ref<engine::Button> BTN_UNLOCK;
  engine::Ref<engine::anim::SkeletonGraphic> IMG_FIGHTER;
  engine::Ref<engine::Text> LBL_PRICE;
  engine::Ref<engine::Image> IMG_RUMAE;
  engine::Ref<engine::Image> IMG_DIAMOND;
  engine::Ref<engine::GameObject> OBJ_UNLOCKED;   ///< its text child also carries "COMMING SOON!"
  engine::Ref<engine::GameObject> OBJ_GOTOSTORE;  ///< a second caption holder ("NOEL GIFT")
  engine::Ref<engine::Text> VIEWADS;
  engine::Ref<engine::Text> LBL_NAME;  ///< the fighter's name

  /// The card's row in the fighter table.
  int fighterIndex = -1;

  /// The button and the second caption exactly when not unlocked; the mark exactly when unlocked.
  void SetUnlocked(bool isUnlocked);
  /// The currency icon of `type`, and the price or the video count (`currentAmong` of `amount`).
  void SetPrice(int type, int amount, int currentAmong);

  // ---- for the shop
  /// The caption on the unlocked mark.
  void SetUnlockedCaption(const std::string& caption);
  /// The caption on the second holder.
  void SetStoreCaption(const std::string& caption);
  /// Shows the three holders as given (button, mark, second caption).
  void ShowParts(bool unlockButton, bool unlockedMark, bool storeCaption);
};

}  // namespace fighter
