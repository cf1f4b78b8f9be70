/*
 * Checks the casino's rules as plain functions, with no screen or engine running. A roll is turned
 * into a wheel sector by the weights of a reward table, a fighter prize is searched for in a list
 * of records, and angles, times and messages are compared with worked values. The tests share no
 * state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "foundation/config/config_fighter_record.h"
#include "menus/casino/casino_rewards.h"

namespace fighter {
namespace {

// Weights add up from sector 0, and a sector owns the rolls from the sum before it up to one below
// its own sum. In table A the fighter weighs 100 and owns 0 to 99, so 100 is the first roll of
// sector 1. Rows sit on both sides of such edges to catch an off-by-one.
TEST(CasinoRewards, ARollWinsTheSectorItsWeightsPointAt) {
  struct Case {
    const char* name;
    const CasinoRewardTable* table;
    int roll;
    int sector;
  };
  const Case cases[] = {
      {"A: 0 wins the fighter", &CasinoTableA(), 0, 0},
      {"A: 99 still the fighter", &CasinoTableA(), 99, 0},
      {"A: 100 wins 30 ruma", &CasinoTableA(), 100, 1},
      {"A: 4899 still 30 ruma", &CasinoTableA(), 4899, 1},
      {"A: 4900 wins 25 diamonds", &CasinoTableA(), 4900, 2},
      {"A: 99999 the last sector", &CasinoTableA(), 99999, 7},
      {"B: 69999 still 10 ruma", &CasinoTableB(), 69999, 1},
      {"B: 70000 wins 100 diamonds", &CasinoTableB(), 70000, 2},
      {"B: 70099 still 100 diamonds", &CasinoTableB(), 70099, 2},
      {"B: 70100 wins 20 ruma", &CasinoTableB(), 70100, 3},
      {"a roll past the total: the last sector", &CasinoTableB(), 100000, 7},
  };
  for (const Case& c : cases) EXPECT_EQ(CasinoSectorOfRoll(*c.table, c.roll), c.sector) << c.name;

  for (const auto* table : {&CasinoTableA(), &CasinoTableB()}) {
    // If the weights summed to less than the total, the rolls left over would fall to the last
    // sector and make it likelier than its weight says.
    EXPECT_EQ(std::accumulate(table->begin(), table->end(), 0,
                              [](int sum, const CasinoRewardConfig& c) { return sum + c.chance; }),
              kCasinoWeightTotal);
  }
  const CasinoRewardConfig& fighter = CasinoTableA()[0];
  EXPECT_EQ(fighter.type, static_cast<int>(CasinoRewardType::FIGHTER));
  // The weight of 100 agrees with the rolls above: 70000 to 70099 are a hundred values.
  const CasinoRewardConfig& jackpot = CasinoTableB()[2];
  EXPECT_EQ(jackpot.type, static_cast<int>(CasinoRewardType::DIAMOND));
  EXPECT_EQ(jackpot.amount, 100);
  EXPECT_EQ(jackpot.chance, 100);
}

// Fills the three fields that the cases vary; the rest keep their defaults.
ConfigFighterRecord Fighter(const char* name, CurrencyType type, int price) {
  ConfigFighterRecord record;
  record.name = name;
  record.price_type = type;
  record.unlock_price = price;
  return record;
}

// The search runs from the back. With nothing owned it passes SOON, GIFT, NOT SOLD with its
// negative price, and GEMS, and stops at VIDEOS, index 2. With VIDEOS and RUMA owned just FREE is
// left, and a price of 0 is no prize, hence -1.
TEST(CasinoRewards, TheWheelOffersTheLastLockedFighterThatCanBePlayedAndIsNotBoughtWithDiamonds) {
  const std::vector<ConfigFighterRecord> fighters = {
      Fighter("FREE", CurrencyType::RUMAE, 0),        Fighter("RUMA", CurrencyType::RUMAE, 500),
      Fighter("VIDEOS", CurrencyType::DIRECT_ADS, 3), Fighter("GEMS", CurrencyType::DIAMOND, 30),
      Fighter("NOT SOLD", CurrencyType::RUMAE, -100), Fighter("GIFT", CurrencyType::NOEL_GIFT, 1),
      Fighter("SOON", CurrencyType::COMMING_SOON, 1),
  };
  struct Case {
    const char* name;
    std::vector<std::string> owned;
    int index;
  };
  const Case cases[] = {
      {"from the end, past the gift, the coming and the diamond fighters", {}, 2},
      {"the next one once it is owned", {"VIDEOS"}, 1},
      {"none left", {"VIDEOS", "RUMA"}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FindCasinoFighter(fighters, c.owned), c.index) << c.name;
}

TEST(CasinoRewards, AnglesTimesAndMessages) {
  // A sector spans 45 degrees, the jitter is subtracted and the full turns run negative: 135 + 4 -
  // 4320 = -4181.
  EXPECT_FLOAT_EQ(CasinoSpinAngle(3, -4, 12), 3 * 45 + 4 - 12 * 360);
  EXPECT_FLOAT_EQ(CasinoSpinAngle(0, 9, 17), -9 - 17 * 360);
  // 899 s is 14 * 60 + 59, the longest wait shown after a free spin; 3661 s fills all three fields
  // with a one.
  EXPECT_EQ(CasinoTimeToString(899), "00:14:59");
  EXPECT_EQ(CasinoTimeToString(3661), "01:01:01");
  EXPECT_EQ(CasinoTimeToString(0), "00:00:00");
  EXPECT_EQ(CasinoPrizeMessage(CasinoRewardType::DIAMOND, 50, ""), "Congratulations! You get 50 Diamond from casino!!");
  EXPECT_EQ(CasinoPrizeMessage(CasinoRewardType::RUMAE, 30, ""), "Congratulations! You get 30 Ruma from casino!!");
  // A fighter's message uses the name and leaves out the amount, while the currency messages above
  // do the reverse.
  EXPECT_EQ(CasinoPrizeMessage(CasinoRewardType::FIGHTER, 1, "KORVASH"), "Congratulations! You unlock KORVASH!!");
}

}  // namespace
}  // namespace fighter
