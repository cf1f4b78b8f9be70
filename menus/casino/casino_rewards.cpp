/*
 * Holds the casino's fixed prize tables and the calculations around them, all without state beyond
 * the two constant tables. A spin turns a random roll into a sector with CasinoSectorOfRoll, and
 * that sector into a wheel angle with CasinoSpinAngle.
 */
#include "menus/casino/casino_rewards.h"

#include <algorithm>
#include <cstdio>

#include "foundation/config/config_fighter_record.h"

namespace fighter {
namespace {

constexpr int R = static_cast<int>(CasinoRewardType::RUMAE);
constexpr int D = static_cast<int>(CasinoRewardType::DIAMOND);
constexpr int F = static_cast<int>(CasinoRewardType::FIGHTER);

}  // namespace

const CasinoRewardTable& CasinoTableA() {
  // An entry's position is its sector on the wheel, so reordering entries moves prizes. The
  // weights must keep adding up to 100000: any shortfall would go to the last sector.
  static const CasinoRewardTable table{{{F, 1, 100},
                                        {R, 30, 4800},
                                        {D, 25, 6000},
                                        {R, 20, 15000},
                                        {D, 50, 2400},
                                        {R, 10, 50000},
                                        {D, 5, 20000},
                                        {R, 100, 1700}}};
  return table;
}

const CasinoRewardTable& CasinoTableB() {
  static const CasinoRewardTable table{{{D, 5, 20000},
                                        {R, 10, 50000},
                                        {D, 100, 100},
                                        {R, 20, 15000},
                                        {D, 50, 2400},
                                        {R, 30, 4800},
                                        {D, 25, 6000},
                                        {R, 100, 1700}}};
  return table;
}

int CasinoSectorOfRoll(const CasinoRewardTable& table, int roll) {
  // Subtracts each weight in turn until the roll fits. In table A a roll of 5000 becomes 4900
  // after sector 0 and 100 after sector 1, which is below 6000, so sector 2 wins 25 diamonds.
  for (int i = 0; i < kCasinoSectors; ++i) {
    const int weight = table[static_cast<std::size_t>(i)].chance;
    if (roll < weight) return i;
    roll -= weight;
  }
  return kCasinoSectors - 1;
}

int FindCasinoFighter(const std::vector<ConfigFighterRecord>& fighters, const std::vector<std::string>& owned) {
  // Goes backwards, so among several suitable fighters the one latest in the table is offered.
  for (int i = static_cast<int>(fighters.size()) - 1; i >= 0; --i) {
    const ConfigFighterRecord& record = fighters[static_cast<std::size_t>(i)];
    if (record.unlock_price <= 0) continue;
    if (std::find(owned.begin(), owned.end(), record.name) != owned.end()) continue;
    // A fighter still to come cannot be played, and the seasonal one is the gift's to give.
    if (record.price_type == CurrencyType::DIAMOND || record.price_type == CurrencyType::COMMING_SOON ||
        record.price_type == CurrencyType::NOEL_GIFT) {
      continue;
    }
    return i;
  }
  return -1;
}

float CasinoSpinAngle(int prize, int jitter, int turns) {
  // Full turns are subtracted to make the wheel travel far without changing where it stops. Prize
  // 3, jitter 5 and 12 turns give 135 - 5 - 4320 = -4190, which looks the same as 130 degrees.
  return static_cast<float>(prize * 45 - jitter - turns * 360);
}

std::string CasinoPrizeMessage(CasinoRewardType type, int amount, const std::string& fighterName) {
  switch (type) {
    case CasinoRewardType::FIGHTER:
      return "Congratulations! You unlock " + fighterName + "!!";
    case CasinoRewardType::DIAMOND:
      return "Congratulations! You get " + std::to_string(amount) + " Diamond from casino!!";
    default:
      return "Congratulations! You get " + std::to_string(amount) + " Ruma from casino!!";
  }
}

std::string CasinoTimeToString(int time) {
  char text[32];
  // The minutes are the total minutes less those in full hours: 3725 seconds give 1 hour, 62 - 60
  // = 2 minutes and 5 seconds, "01:02:05".
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", time / 3600, time / 60 - (time / 3600) * 60, time % 60);
  return text;
}

}  // namespace fighter
