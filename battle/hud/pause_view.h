#pragma once
// The battle's pause view. Walking in pauses both fighters and stops game
// time (time scale 0: banners, the opening, shakes and every scaled wait
// stand still). Its three buttons, bound in its template:
//   resume  time scale 1, fighters resume, back to the empty view
//   help    the help view; the game stays paused
//   exit    time scale 1, the match is cleared, back to the empty view and
//           then the main-menu loading screen takes the game to the main scene

#include "navigation/views/view.h"

namespace fighter {

class PauseView : public View {
 public:
  bool PreWalkIn() override;
  void OnResume();
  void OnHelp();
  void OnExit();
};

/// A view without behaviour of its own.
class BattleView : public View {};

}  // namespace fighter
