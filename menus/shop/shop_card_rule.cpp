/*
 * Decides from a fighter's record what its card offers, and finds the saved video counter by
 * fighter name. unlock_price carries more than an amount: 0 means no card, a negative value can
 * mean not sold, and ShopPrice drops the sign. HasShopCard has to be asked first, since
 * ChooseShopCardRule has no case for 0.
 */
#include "menus/shop/shop_card_rule.h"

#include <cstdlib>
#include <limits>

#include "foundation/save/game_save_data.h"

namespace fighter {

ShopCardRule ChooseShopCardRule(const ConfigFighterRecord& record, bool unlocked) {
  if (unlocked) return ShopCardRule::Unlocked;
  if (record.price_type == CurrencyType::NOEL_GIFT) return ShopCardRule::NoelGift;
  // The order matters: a NOEL_GIFT record priced -1 is still NoelGift, but an ADS record priced -5
  // stops here as NotSold.
  if (record.unlock_price < 0) return ShopCardRule::NotSold;
  switch (record.price_type) {
    case CurrencyType::ADS:
      return ShopCardRule::TotalAds;
    case CurrencyType::DIRECT_ADS:
      return ShopCardRule::DirectAds;
    case CurrencyType::COMMING_SOON:
      return ShopCardRule::ComingSoon;
    default:
      return ShopCardRule::Buy;
  }
}

bool HasShopCard(const ConfigFighterRecord& record) { return record.unlock_price != 0; }

int ShopPrice(const ConfigFighterRecord& record) {
  // The lowest int has no positive twin: it reads as the highest.
  if (record.unlock_price == std::numeric_limits<int>::min()) return std::numeric_limits<int>::max();
  return std::abs(record.unlock_price);
}

namespace {

// One table for the const and the changing record.
template <class Save>
auto* CounterOf(Save& save, std::string_view name) {
  // Takes its type from Save, int* or const int*, because every return must agree for auto* to be
  // deduced.
  decltype(&save.korvashAdsWatched) none = nullptr;
  if (name == "KORVASH") return &save.korvashAdsWatched;
  if (name == "VANTOR 17") return &save.vantorAdsWatched;
  if (name == "KORVASH GOLD") return &save.korvash3AdsWatched;
  if (name == "BLUE TALMEK") return &save.blueTalmekAdsWatched;
  return none;
}

}  // namespace

int* FighterAdsCounter(GameSaveData& save, std::string_view name) { return CounterOf(save, name); }

int FighterAdsWatched(const GameSaveData& save, std::string_view name) {
  const int* counter = CounterOf(save, name);
  return counter != nullptr ? *counter : 0;
}

}  // namespace fighter
