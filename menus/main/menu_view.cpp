#include "menus/main/menu_view.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/boot/global_gui.h"
#include "foundation/save/data_manager.h"
#include "menus/common/cover_switch.h"
#include "navigation/views/load_ui_view.h"
#include "navigation/views/view_manager.h"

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

namespace fighter {

void MenuView::OnStart() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  BehindCover([] { ViewManager::SwitchView(ViewIndex::SelectModeView); });
}

}  // namespace fighter
