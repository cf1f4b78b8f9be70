#pragma once
// What a fighter's shop card offers, decided by the first rule that fits:
//
//   1 Unlocked    the fighter is owned: the unlocked mark
//   2 NoelGift    the seasonal gift's fighter: a "NOEL GIFT" caption, no button
//   3 NotSold     a negative price that is none of the above: the figure alone
//   4 TotalAds    unlocked by the total of watched videos; the button shows the progress
//   5 DirectAds   unlocked by watching videos for this fighter (per-fighter counter)
//   6 ComingSoon  "COMMING SOON!" on the unlocked mark's caption
//   7 Buy         RUMAE or DIAMOND: the price, and a yes/no question before paying
//
// A record priced 0 is free from the start and gets no card at all.

#include <string_view>

#include "foundation/config/config_fighter_record.h"

namespace fighter {

class GameSaveData;

enum class ShopCardRule { Unlocked, NoelGift, NotSold, TotalAds, DirectAds, ComingSoon, Buy };

/// The rule for `record`, owned when `unlocked`.
[[nodiscard]] ShopCardRule ChooseShopCardRule(const ConfigFighterRecord& record, bool unlocked);

/// Whether `record` gets a shop card (its price is not 0).
[[nodiscard]] bool HasShopCard(const ConfigFighterRecord& record);

/// The price or the number of videos: the absolute value of unlock_price.
[[nodiscard]] int ShopPrice(const ConfigFighterRecord& record);

/// The saved per-fighter video counter of the fighter named exactly `name`; none for any other name.
[[nodiscard]] int* FighterAdsCounter(GameSaveData& save, std::string_view name);
/// The counter's value, 0 for a name without one.
[[nodiscard]] int FighterAdsWatched(const GameSaveData& save, std::string_view name);

}  // namespace fighter
