#pragma once
// The help page opened from the battle's pause view; closing returns to the
// pause view at once, without the cover (the game stays paused meanwhile).

#include "navigation/views/view.h"

namespace fighter {

class HelpView : public View {
 public:
  /// Back sound, then the previous view.
  void OnClose();
};

}  // namespace fighter
