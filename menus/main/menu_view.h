#pragma once
// The main menu. For now a titled view: each set-up runs the new-day check
// of the saved state, the menu music plays while it is in, and it takes down
// the fade cover when it has walked in. Until the mode and fighter choice
// views land, its "PlayButton" starts a default match (arcade, the first
// fighter against a random opponent on a random stage) behind the battle
// loading screen.

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "navigation/views/view.h"

namespace fighter {

class MenuView : public View {
 public:
  engine::Ref<engine::Text> title;

  /// The "PlayButton" action: sets up the default match and enters the battle.
  void OnPlay();

  void Setup(ViewParamsPtr viewParams) override;
  void WalkedIn() override;
  void WalkedOut() override;
};

}  // namespace fighter
