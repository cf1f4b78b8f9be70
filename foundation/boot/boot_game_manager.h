#pragma once
// Brings the process up in a fixed order: frame rate and tweens, the
// configuration tables, the saved player state, the match set-up, then after
// half a second the main scene behind the loading screen.

#include "engine/core/component.h"

namespace fighter {

class BootGameManager : public engine::Component {
 public:
  /// Called by the configuration loader once every table is present.
  void EndInitConfig();
  /// Called once the saved player state is loaded.
  void OnInitDataDone();
  /// Called back by the match set-up's Init.
  void OnGameDataDone();
  /// Waits 0.5 s, then shows the loading screen that loads the main scene.
  engine::Routine InitGame();

 protected:
  void Start() override;
};

}  // namespace fighter
