/*
 * Supplies do-nothing defaults, so a dialog overrides just the steps it needs, and one shared
 * click sound.
 */
#include "navigation/dialogs/base_dialog.h"

#include "engine/core/game_object.h"
#include "foundation/audio/audio_manager.h"

namespace fighter {

void BaseDialog::Awake() {
  // Without a child of this name contentRect stays empty.
  if (engine::Transform* content = transform().Find("Content")) {
    contentRect = content->gameObject().GetComponent<engine::RectTransform>();
  }
}

void BaseDialog::Setup(DialogParamsPtr /*dialogParams*/) {}
void BaseDialog::WalkIn() {}
void BaseDialog::WalkOut() {}

void PlayDialogClick() { AudioManager::I().PlaySound(MenuSoundIndex::CLICK); }

}  // namespace fighter
