/*
 * Leaves the help page by popping the view stack directly, with no cover to end.
 */
#include "menus/settings/help_view.h"

#include "foundation/audio/audio_manager.h"
#include "navigation/views/view_manager.h"

namespace fighter {

void HelpView::OnClose() {
  AudioManager::I().PlaySound(MenuSoundIndex::BACK);
  ViewManager::SwitchPrevious(nullptr, nullptr);
}

}  // namespace fighter
