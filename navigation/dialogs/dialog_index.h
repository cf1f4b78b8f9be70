#pragma once
// Every dialog of the game; the value is the key of the dialog manager's name table.

#include <string>

namespace fighter {

enum class DialogIndex : int {
  None = -1,
  MessageDialog = 2,
  ExitGameDialog = 3,
  DailyLoginDialog = 4,
  BuyRumaDialog = 5,
  MessageWithOptionDialog = 6,
  YesNoDialog = 9,
  BoosterDialog = 10,
  AchievementDialog = 11,
  RatingDialog = 20,
  GiftCodeDialog = 21,
  NoelGiftDialog = 23,
};

/// Every member but None, in value order.
inline constexpr DialogIndex kAllDialogs[] = {
    DialogIndex::MessageDialog,  DialogIndex::ExitGameDialog,          DialogIndex::DailyLoginDialog,
    DialogIndex::BuyRumaDialog,  DialogIndex::MessageWithOptionDialog, DialogIndex::YesNoDialog,
    DialogIndex::BoosterDialog,  DialogIndex::AchievementDialog,       DialogIndex::RatingDialog,
    DialogIndex::GiftCodeDialog, DialogIndex::NoelGiftDialog,
};

/// The member's name ("YesNoDialog"); the number as text for values outside the enumeration.
[[nodiscard]] std::string ToString(DialogIndex index);

}  // namespace fighter
