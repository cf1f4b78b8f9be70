/*
 * Connects the mission's members to their names, for key lookups in one function and for loading
 * from JSON in the other. Both use the spelling "desciption", so table files and a primaryKeyName
 * must use it too.
 */
#include "foundation/config/config_daily_mission_record.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/config/record_json.h"

namespace fighter {

ConfigDailyMissionRecord::KeyReader ConfigDailyMissionRecord::FindKeyField(std::string_view field) {
  using R = ConfigDailyMissionRecord;
  // The currency is handed out as an int, so as a key it compares by its enumerator value and not
  // by a name.
  static const std::array<std::pair<std::string_view, KeyReader>, 5> kFields{{
      {"id", [](const R& r) -> KeyValue { return r.id; }},
      {"desciption", [](const R& r) -> KeyValue { return r.desciption; }},
      {"target", [](const R& r) -> KeyValue { return r.target; }},
      {"reward", [](const R& r) -> KeyValue { return r.reward; }},
      {"reward_type", [](const R& r) -> KeyValue { return static_cast<int>(r.reward_type); }},
  }};
  for (const auto& [name, reader] : kFields) {
    if (name == field) return reader;
  }
  return nullptr;
}

ConfigDailyMissionRecord ConfigDailyMissionRecord::FromJson(const nlohmann::json& row) {
  record_json::RequireObject(row);
  ConfigDailyMissionRecord r;
  record_json::Read(row, "id", r.id);
  record_json::Read(row, "desciption", r.desciption);
  record_json::Read(row, "target", r.target);
  record_json::Read(row, "reward", r.reward);
  // The enum member goes through its own reader, unlike the plain numbers and text above.
  record_json::ReadCurrency(row, "reward_type", r.reward_type);
  return r;
}

}  // namespace fighter
