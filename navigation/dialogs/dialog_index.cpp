/*
 * Turns dialog values into text, which the dialog manager uses both as template names for its pool
 * and in its error lines.
 */
#include "navigation/dialogs/dialog_index.h"

namespace fighter {

// Changing a returned name also changes which template the pool is asked for. The switch has no
// default, so a compiler that checks enum switches can point out a member without a case.
std::string ToString(DialogIndex index) {
  switch (index) {
    case DialogIndex::None:
      return "None";
    case DialogIndex::MessageDialog:
      return "MessageDialog";
    case DialogIndex::ExitGameDialog:
      return "ExitGameDialog";
    case DialogIndex::DailyLoginDialog:
      return "DailyLoginDialog";
    case DialogIndex::BuyRumaDialog:
      return "BuyRumaDialog";
    case DialogIndex::MessageWithOptionDialog:
      return "MessageWithOptionDialog";
    case DialogIndex::YesNoDialog:
      return "YesNoDialog";
    case DialogIndex::BoosterDialog:
      return "BoosterDialog";
    case DialogIndex::AchievementDialog:
      return "AchievementDialog";
    case DialogIndex::RatingDialog:
      return "RatingDialog";
    case DialogIndex::GiftCodeDialog:
      return "GiftCodeDialog";
    case DialogIndex::NoelGiftDialog:
      return "NoelGiftDialog";
  }
  // A value cast from outside the enumeration, such as 7, ends here and gives "7".
  return std::to_string(static_cast<int>(index));
}

}  // namespace fighter
