#pragma once
// The credits, opened from the settings; closing goes back to the settings
// (the back stack pops), not to the main menu.

#include "navigation/views/view.h"

namespace fighter {

class CreditView : public View {
 public:
  void WalkedIn() override;
  /// Back sound, the cover, then the previous view.
  void OnClose();
};

}  // namespace fighter
