/*
 * Maps each view to its enumerator's spelling through one switch, and falls back to the decimal
 * number for values that match no case.
 */
#include "foundation/boot/view_index.h"

namespace fighter {

std::string ToString(ViewIndex index) {
  switch (index) {
    case ViewIndex::None:
      return "None";
    case ViewIndex::EmptyView:
      return "EmptyView";
    case ViewIndex::MenuView:
      return "MenuView";
    case ViewIndex::ArcadeView:
      return "ArcadeView";
    case ViewIndex::VersusView:
      return "VersusView";
    case ViewIndex::PrepareFightView:
      return "PrepareFightView";
    case ViewIndex::UnlockFighterView:
      return "UnlockFighterView";
    case ViewIndex::SettingView:
      return "SettingView";
    case ViewIndex::CreditView:
      return "CreditView";
    case ViewIndex::PauseView:
      return "PauseView";
    case ViewIndex::HelpView:
      return "HelpView";
    case ViewIndex::SelectModeView:
      return "SelectModeView";
    case ViewIndex::ShopView:
      return "ShopView";
    case ViewIndex::RewardView:
      return "RewardView";
    case ViewIndex::ExchangeView:
      return "ExchangeView";
    case ViewIndex::TutorialView:
      return "TutorialView";
    case ViewIndex::CasinoView:
      return "CasinoView";
  }
  // Reached only by a value cast from outside the enumeration: 16 gives "16". The switch has no
  // default label, so a compiler that checks enum switches can point out an enumerator added
  // without a case here.
  return std::to_string(static_cast<int>(index));
}

}  // namespace fighter
