/*
 * Paints one grid cell from what the view tells it and keeps no state of its own: chosen and
 * locked exist only as the sprites last set.
 */
#include "menus/setup/character_item.h"

#include "engine/core/game_object.h"
#include "foundation/boot/game_config.h"

namespace fighter {

void CharacterItem::ShowData(const std::string& image, bool isUnlocked) {
  if (engine::Image* avatar = IMG_AVATAR.get()) {
    avatar->sprite = GameConfig::PathOf(GameConfig::MENU_AVATAR_PATH, image);
    avatar->preserveAspect = true;
    // White undoes the black tint that CheckUnlockData gives a cell without a record.
    avatar->color = {1.0f, 1.0f, 1.0f, 1.0f};
    avatar->grayscale = !isUnlocked;
    avatar->gameObject().SetActive(true);
  }
  if (engine::Image* background = IMG_BG.get()) background->sprite = isUnlocked ? SPR_NORMAL : SPR_UNKNOW;
}

void CharacterItem::ShowLock() {
  if (engine::Image* avatar = IMG_AVATAR.get()) avatar->gameObject().SetActive(false);
  if (engine::Image* background = IMG_BG.get()) background->sprite = SPR_UNKNOW;
}

// Writes the normal background even on a locked cell, so ShowData has to come after it, as in
// CheckUnlockData.
void CharacterItem::SetChoosed(bool isChoosed) {
  if (engine::Image* background = IMG_BG.get()) background->sprite = isChoosed ? SPR_ACTIVE : SPR_NORMAL;
}

}  // namespace fighter
