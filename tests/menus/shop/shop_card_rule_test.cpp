/*
 * Tests the rules behind a shop card as plain functions, with no screen or booted game: which rule
 * a record and its ownership select, whether a card exists, what price it reads and which save
 * field counts a fighter's videos.
 */
#include <gtest/gtest.h>

#include "foundation/save/game_save_data.h"
#include "menus/shop/shop_card_rule.h"

namespace fighter {
namespace {

ConfigFighterRecord Record(CurrencyType type, int price, const char* name = "X") {
  ConfigFighterRecord record;
  record.name = name;
  record.price_type = type;
  record.unlock_price = price;
  return record;
}

TEST(ShopCardRule, TheFirstRuleThatFitsWins) {
  struct Case {
    const char* name;
    CurrencyType type;
    int price;
    bool unlocked;
    ShopCardRule rule;
  };
  // The order is ownership, then gift, then negative price, then the currency type. NOEL_GIFT at
  // -5 fits both the gift and the not-sold rule and comes out as NoelGift, while COMMING_SOON at
  // -1 comes out as NotSold.
  const Case cases[] = {
      {"owned beats every kind", CurrencyType::NOEL_GIFT, -1, true, ShopCardRule::Unlocked},
      {"owned coming-soon", CurrencyType::COMMING_SOON, 1, true, ShopCardRule::Unlocked},
      {"noel gift, positive price", CurrencyType::NOEL_GIFT, 1, false, ShopCardRule::NoelGift},
      {"noel gift beats a negative price", CurrencyType::NOEL_GIFT, -5, false, ShopCardRule::NoelGift},
      {"negative ruma price: not sold", CurrencyType::RUMAE, -500, false, ShopCardRule::NotSold},
      {"negative video count: not sold", CurrencyType::ADS, -5, false, ShopCardRule::NotSold},
      {"negative direct videos: not sold", CurrencyType::DIRECT_ADS, -3, false, ShopCardRule::NotSold},
      {"negative coming soon: not sold", CurrencyType::COMMING_SOON, -1, false, ShopCardRule::NotSold},
      {"total videos", CurrencyType::ADS, 5, false, ShopCardRule::TotalAds},
      {"own videos", CurrencyType::DIRECT_ADS, 5, false, ShopCardRule::DirectAds},
      {"coming soon", CurrencyType::COMMING_SOON, 1, false, ShopCardRule::ComingSoon},
      {"ruma", CurrencyType::RUMAE, 500, false, ShopCardRule::Buy},
      {"diamonds", CurrencyType::DIAMOND, 30, false, ShopCardRule::Buy},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseShopCardRule(Record(c.type, c.price), c.unlocked), c.rule) << c.name;
  }
}

TEST(ShopCardRule, PricesReadAsTheirSizeAndFreeFightersGetNoCard) {
  // Zero means free and gives no card; a negative price still gives one.
  EXPECT_FALSE(HasShopCard(Record(CurrencyType::RUMAE, 0)));
  EXPECT_TRUE(HasShopCard(Record(CurrencyType::RUMAE, -1)));
  EXPECT_EQ(ShopPrice(Record(CurrencyType::RUMAE, -500)), 500);
  EXPECT_EQ(ShopPrice(Record(CurrencyType::RUMAE, 500)), 500);
  // The size of INT_MIN does not fit an int, and plain negation would overflow, so the result is
  // held at INT_MAX.
  EXPECT_EQ(ShopPrice(Record(CurrencyType::RUMAE, INT_MIN)), INT_MAX);
}

TEST(ShopCardRule, OnlyFourExactNamesHaveAVideoCounter) {
  GameSaveData save;
  struct Case {
    const char* name;
    int* counter;
  };
  // Names match by exact case and spacing. Comparing addresses proves that the counter is the
  // right field of this save, not merely one with an equal value.
  const Case cases[] = {
      {"KORVASH", &save.korvashAdsWatched},
      {"VANTOR 17", &save.vantorAdsWatched},
      {"KORVASH GOLD", &save.korvash3AdsWatched},
      {"BLUE TALMEK", &save.blueTalmekAdsWatched},
      {"korvash", nullptr},
      {"VANTOR17", nullptr},
      {"NEWCOMER", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FighterAdsCounter(save, c.name), c.counter) << c.name;
    // Writing through the pointer and reading by name shows that both functions use the same
    // field. Earlier counters still hold 7, so a name wrongly matched to one of them would read 7
    // instead of 0.
    if (c.counter != nullptr) *c.counter = 7;
    EXPECT_EQ(FighterAdsWatched(save, c.name), c.counter != nullptr ? 7 : 0) << c.name;
  }
}

}  // namespace
}  // namespace fighter
