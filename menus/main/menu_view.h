#pragma once
// The main menu. For now a titled view: each set-up runs the new-day check
// of the saved state, the menu music plays while it is in, and it takes down
// the fade cover when it has walked in. Its one button, "StartButton",
// opens the mode choice behind the fade cover.

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "navigation/views/view.h"

namespace fighter {

class MenuView : public View {
 public:
  engine::Ref<engine::Text> title;

  /// The "StartButton" action: the mode choice, behind the fade cover.
  void OnStart();

  void Setup(ViewParamsPtr viewParams) override;
  void WalkedIn() override;
  void WalkedOut() override;
};

}  // namespace fighter
