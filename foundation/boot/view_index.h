#pragma once
// Every view of the game; the value is also the key of the view manager's name table.

#include <cstdint>
#include <string>

namespace fighter {

enum class ViewIndex : int {
  None = -1,
  EmptyView = 0,
  MenuView = 1,
  ArcadeView = 2,
  VersusView = 3,
  PrepareFightView = 4,
  UnlockFighterView = 5,  ///< reserved; nothing switches to it
  SettingView = 6,
  CreditView = 7,
  PauseView = 8,
  HelpView = 9,
  SelectModeView = 10,
  ShopView = 11,
  RewardView = 12,
  ExchangeView = 13,
  TutorialView = 14,
  CasinoView = 15,
};

/// The member's name ("MenuView"); the number as text for values outside the enumeration.
[[nodiscard]] std::string ToString(ViewIndex index);

}  // namespace fighter
