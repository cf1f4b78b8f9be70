/*
 * Gives each step in a view's life a neutral default, with walk times of zero seconds, so a
 * subclass overrides just what it needs.
 */
#include "navigation/views/view.h"

#include "navigation/views/view_manager.h"

namespace fighter {

void View::Setup(ViewParamsPtr /*viewParams*/) {}
void View::Refresh() {}
void View::SwitchingView() {}
// The view manager does not read the results of PreWalkIn and PreWalkOut, so returning false does
// not hold up a switch.
bool View::PreWalkIn() { return true; }
bool View::PreWalkOut() { return true; }
void View::WalkedIn() {}
void View::WalkedOut() {}
float View::WalkIn() { return 0.0f; }
float View::WalkOut() { return 0.0f; }

void View::GotoShopView() { ViewManager::SwitchView(ViewIndex::ShopView); }
void View::GotoExchangeView() { ViewManager::SwitchView(ViewIndex::ExchangeView); }

}  // namespace fighter
