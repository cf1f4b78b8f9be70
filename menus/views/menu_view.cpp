/*
 * Relies on the view manager's order of calls: the new-day check in Setup comes before the music
 * and the cover's fade-out, which wait until the menu has walked in.
 */
#include "menus/views/menu_view.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/boot/global_gui.h"
#include "foundation/save/data_manager.h"
#include "menus/views/load_ui_view.h"

namespace fighter {

void MenuView::Setup(ViewParamsPtr viewParams) {
  View::Setup(std::move(viewParams));
  DataManager::I().CheckResetNewDay();
}

void MenuView::WalkedIn() {
  AudioManager::I().PlayMusic(MusicIndex::MAIN);
  if (LoadUIView* cover = GlobalGUI::I().loadUIView.get()) cover->EndLoadView([] {});
}

void MenuView::WalkedOut() { AudioManager::I().StopMusic(); }

}  // namespace fighter
