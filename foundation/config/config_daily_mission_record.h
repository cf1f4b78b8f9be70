#pragma once
// One daily mission; its id is the key of the mission's saved progress.

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "foundation/config/currency_type.h"
#include "foundation/config/key_value.h"

namespace fighter {

struct ConfigDailyMissionRecord {
  int id = 0;
  std::string desciption;  ///< text shown for the mission
  int target = 0;          ///< count to reach
  int reward = 0;          ///< amount paid
  CurrencyType reward_type = CurrencyType::RUMAE;

  using KeyReader = KeyValue (*)(const ConfigDailyMissionRecord&);
  [[nodiscard]] static KeyReader FindKeyField(std::string_view field);
  [[nodiscard]] static ConfigDailyMissionRecord FromJson(const nlohmann::json& row);
};

}  // namespace fighter
