#pragma once
// The loading screen on the way into the main scene.

#include "foundation/boot/loading_screen.h"

namespace fighter {

class LoadMainMenu : public LoadingScreen {
 public:
  /// Shows the screen, then loads the scene `_insceneIndex`.
  void ShowBackground(int _insceneIndex);
  /// Fades the screen out and deactivates it.
  void HideBackground();
  /// Loads the scene and shows the percentage.
  engine::Routine LoadScene(int sceneIndex);
};

}  // namespace fighter
