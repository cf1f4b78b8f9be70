/*
 * Ends the cover once the credits have walked in; closing puts a new one up and pops to the
 * previous view behind it.
 */
#include "menus/settings/credit_view.h"

#include "foundation/audio/audio_manager.h"
#include "menus/common/cover_switch.h"
#include "navigation/views/view_manager.h"

namespace fighter {

void CreditView::WalkedIn() { EndCover(); }

void CreditView::OnClose() {
  AudioManager::I().PlaySound(MenuSoundIndex::BACK);
  const auto back = [] { ViewManager::SwitchPrevious(nullptr, nullptr); };
  BehindCover(back);
}

}  // namespace fighter
