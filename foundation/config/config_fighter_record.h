#pragma once
// One fighter of the fighter table. The row's position in the table is the
// fighter's index everywhere (player, opponent, last choice).

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/config/currency_type.h"
#include "foundation/config/key_value.h"

namespace fighter {

struct ConfigFighterRecord {
  std::string name;        ///< also the identity kept in the saved list of unlocked fighters
  std::string skin_name;   ///< skin of the fighter's figure in the menus
  std::string image;       ///< picture under "UI/MenuAvatar/" and "UI/Intro/"
  std::string level_data;  ///< comma-separated level data names, one per power level, under "CharacterInfo/"
  int ai_level = 0;
  int unlock_price = 0;  ///< in the currency of price_type; ADS: watched ads needed
  CurrencyType price_type = CurrencyType::RUMAE;

  /// `level_data` split at every ',' (no trimming; empty pieces kept).
  [[nodiscard]] std::vector<std::string> GetLevelData() const;

  using KeyReader = KeyValue (*)(const ConfigFighterRecord&);
  [[nodiscard]] static KeyReader FindKeyField(std::string_view field);
  /// Throws std::invalid_argument / nlohmann::json::exception on a malformed row.
  [[nodiscard]] static ConfigFighterRecord FromJson(const nlohmann::json& row);
};

}  // namespace fighter
