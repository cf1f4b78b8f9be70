#include "menus/views/menu_view.h"

#include "foundation/boot/global_gui.h"
#include "menus/views/load_ui_view.h"

namespace fighter {

void MenuView::WalkedIn() {
  if (LoadUIView* cover = GlobalGUI::I().loadUIView.get()) cover->EndLoadView([] {});
}

}  // namespace fighter
