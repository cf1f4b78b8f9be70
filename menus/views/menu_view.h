#pragma once
// The main menu. For now a titled view: each set-up runs the new-day check
// of the saved state, the menu music plays while it is in, and it takes down
// the fade cover when it has walked in.

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "menus/views/view.h"

namespace fighter {

class MenuView : public View {
 public:
  engine::Ref<engine::Text> title;

  void Setup(ViewParamsPtr viewParams) override;
  void WalkedIn() override;
  void WalkedOut() override;
};

}  // namespace fighter
