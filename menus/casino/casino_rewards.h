#pragma once
// The casino wheel's prize tables and the rules free of any component: which
// sector a roll wins, which fighter the wheel may offer, where the wheel
// comes to rest, and what the winner reads.
//
// Sector i sits at i x 45 degrees; weights are out of 100000 in both tables.
//   table A (a fighter can be won):  FIGHTER 1 (100), 30 ruma, 25 diamonds, 20 ruma,
//                                    50 diamonds, 10 ruma, 5 diamonds, 100 ruma
//   table B (otherwise):             5 diamonds, 10 ruma, 100 diamonds (100), 20 ruma,
//                                    50 diamonds, 30 ruma, 25 diamonds, 100 ruma

#include <array>
#include <string>
#include <vector>

namespace fighter {

struct ConfigFighterRecord;

enum class CasinoRewardType : int { RUMAE = 0, DIAMOND = 1, FIGHTER = 2, NUM = 3 };

struct CasinoRewardConfig {
  int type = 0;  ///< a CasinoRewardType value
  int amount = 0;
  int chance = 0;  ///< weight out of 100000
};

inline constexpr int kCasinoSectors = 8;
inline constexpr int kCasinoWeightTotal = 100000;
using CasinoRewardTable = std::array<CasinoRewardConfig, kCasinoSectors>;

[[nodiscard]] const CasinoRewardTable& CasinoTableA();
[[nodiscard]] const CasinoRewardTable& CasinoTableB();

/// The sector a roll in [0, 100000) wins: the first whose weight the roll, less the
/// weights before it, is below; the last sector when none is.
[[nodiscard]] int CasinoSectorOfRoll(const CasinoRewardTable& table, int roll);

/// The fighter the wheel may offer: walking the table from its last record, the first with a
/// positive price, not owned, and paid for in neither diamonds nor by the seasonal gift nor
/// still to come. -1 when none.
[[nodiscard]] int FindCasinoFighter(const std::vector<ConfigFighterRecord>& fighters,
                                    const std::vector<std::string>& owned);

/// The wheel's end angle for a spin: prize x 45 - jitter - turns x 360 degrees.
[[nodiscard]] float CasinoSpinAngle(int prize, int jitter, int turns);

/// "Congratulations! You get 25 Diamond from casino!!" and the like.
[[nodiscard]] std::string CasinoPrizeMessage(CasinoRewardType type, int amount, const std::string& fighterName);

/// "hh:mm:ss" of `time` seconds.
[[nodiscard]] std::string CasinoTimeToString(int time);

}  // namespace fighter
