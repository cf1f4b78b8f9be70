#pragma once
// Base of every view: a component on a pooled template. The view manager
// calls, per appearance: Setup (parked off-screen), PreWalkIn, WalkIn (its
// time), WalkedIn; and on leaving: PreWalkOut, WalkOut (its time), WalkedOut.
// Views are reused from the pool, so each resets what it shows in Setup and
// PreWalkIn.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "foundation/boot/view_index.h"
#include "navigation/views/view_params.h"

namespace fighter {

class View : public engine::Component {
 public:
  /// Written by the manager when the view walks in: the index it was spawned under.
  ViewIndex viewID = ViewIndex::None;
  /// Pictures released when the view is released.
  std::vector<std::string> texturesUnloadWhenDestroy;

  // ---- called by the view manager, in slot order
  virtual void Setup(ViewParamsPtr viewParams);
  virtual void Refresh();
  virtual void SwitchingView();  ///< never called by the manager
  virtual bool PreWalkIn();
  virtual bool PreWalkOut();
  virtual void WalkedIn();
  virtual void WalkedOut();
  /// Walk-in time in seconds.
  virtual float WalkIn();
  /// Walk-out time in seconds.
  virtual float WalkOut();

  // ---- shortcuts shared by the menu views (reporting switches)
  void GotoShopView();
  void GotoExchangeView();
};

}  // namespace fighter
