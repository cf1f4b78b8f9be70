/*
 * Names the stage fields twice, in the key reader table and in the JSON reader; a field added to
 * only one of them is either not loaded or not usable as a key.
 */
#include "foundation/config/config_battle_map_record.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/config/record_json.h"

namespace fighter {

ConfigBattleMapRecord::KeyReader ConfigBattleMapRecord::FindKeyField(std::string_view field) {
  using R = ConfigBattleMapRecord;
  // The array size is written out, so a fourth reader needs the 3 raised as well.
  static const std::array<std::pair<std::string_view, KeyReader>, 3> kFields{{
      {"id", [](const R& r) -> KeyValue { return r.id; }},
      {"name", [](const R& r) -> KeyValue { return r.name; }},
      {"prefab", [](const R& r) -> KeyValue { return r.prefab; }},
  }};
  for (const auto& [name, reader] : kFields) {
    if (name == field) return reader;
  }
  // Matching is exact, so "ID" ends here too.
  return nullptr;
}

ConfigBattleMapRecord ConfigBattleMapRecord::FromJson(const nlohmann::json& row) {
  record_json::RequireObject(row);
  ConfigBattleMapRecord r;
  record_json::Read(row, "id", r.id);
  record_json::Read(row, "name", r.name);
  record_json::Read(row, "prefab", r.prefab);
  return r;
}

}  // namespace fighter
