#pragma once
// How a fighter is obtained, and what currency a daily mission pays.

#include <optional>
#include <string_view>

namespace fighter {

enum class CurrencyType : int {
  RUMAE = 0,         ///< bought with ruma; owned from the start when the price is 0
  DIAMOND = 1,       ///< bought with diamonds
  ADS = 2,           ///< unlocked when the total of watched rewarded ads reaches the price
  DIRECT_ADS = 3,    ///< unlocked by watching ads for this fighter in the shop
  COMMING_SOON = 4,  ///< still to come: never chosen, never fought
  NOEL_GIFT = 5,     ///< given by the seasonal gift
};

/// The member's name ("RUMAE"); "?" for a value outside the enumeration.
[[nodiscard]] constexpr std::string_view CurrencyTypeName(CurrencyType type) {
  switch (type) {
    case CurrencyType::RUMAE:
      return "RUMAE";
    case CurrencyType::DIAMOND:
      return "DIAMOND";
    case CurrencyType::ADS:
      return "ADS";
    case CurrencyType::DIRECT_ADS:
      return "DIRECT_ADS";
    case CurrencyType::COMMING_SOON:
      return "COMMING_SOON";
    case CurrencyType::NOEL_GIFT:
      return "NOEL_GIFT";
  }
  return "?";
}

/// The member with this exact name, or none.
[[nodiscard]] constexpr std::optional<CurrencyType> CurrencyTypeFromName(std::string_view name) {
  for (int v = 0; v <= static_cast<int>(CurrencyType::NOEL_GIFT); ++v) {
    if (CurrencyTypeName(static_cast<CurrencyType>(v)) == name) return static_cast<CurrencyType>(v);
  }
  return std::nullopt;
}

}  // namespace fighter
