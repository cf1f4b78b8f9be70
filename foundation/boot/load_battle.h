#pragma once
// The loading screen on the way into a battle. It stays up until the battle's
// opening hides it.

#include "foundation/boot/loading_screen.h"

namespace fighter {

class LoadBattle : public LoadingScreen {
 public:
  /// Shows the screen, then loads the battle scene and runs `callback`.
  void EnterBattle(const engine::Action<>& callback);
  /// Fades the screen out and deactivates it.
  void HideLoadBattle();
  /// Loads the battle scene and shows the percentage.
  engine::Routine StartLoadScene();
};

}  // namespace fighter
