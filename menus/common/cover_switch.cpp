/*
 * Looks the cover up in GlobalGUI on each call and keeps no state of its own, so a missing cover
 * never blocks a switch.
 */
#include "menus/common/cover_switch.h"

#include <utility>

#include "foundation/boot/global_gui.h"
#include "navigation/views/load_ui_view.h"

namespace fighter {

void BehindCover(engine::Action<> action) {
  if (LoadUIView* cover = GlobalGUI::I().loadUIView.get()) {
    cover->StartoadView(std::move(action));
    return;
  }
  engine::SafeInvoke(action);
}

void EndCover() {
  if (LoadUIView* cover = GlobalGUI::I().loadUIView.get()) cover->EndLoadView([] {});
}

}  // namespace fighter
