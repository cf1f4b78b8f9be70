/*
 * Loads a game-mode row and exposes its fields as keys. The id is taken from the row as written,
 * not computed from mode and difficulty, so the table's author has to follow the KeyOf formula:
 * mode 2 at difficulty 1 must carry id 6.
 */
#include "foundation/config/config_game_mode_record.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/config/record_json.h"

namespace fighter {

ConfigGameModeRecord::KeyReader ConfigGameModeRecord::FindKeyField(std::string_view field) {
  using R = ConfigGameModeRecord;
  // The order of the entries does not matter, as the names are distinct and the scan below
  // compares whole names.
  static const std::array<std::pair<std::string_view, KeyReader>, 7> kFields{{
      {"id", [](const R& r) -> KeyValue { return r.id; }},
      {"name", [](const R& r) -> KeyValue { return r.name; }},
      {"reward", [](const R& r) -> KeyValue { return r.reward; }},
      {"limit_time", [](const R& r) -> KeyValue { return r.limit_time; }},
      {"trainer_img", [](const R& r) -> KeyValue { return r.trainer_img; }},
      {"rule", [](const R& r) -> KeyValue { return r.rule; }},
      {"difficult", [](const R& r) -> KeyValue { return r.difficult; }},
  }};
  for (const auto& [name, reader] : kFields) {
    if (name == field) return reader;
  }
  return nullptr;
}

ConfigGameModeRecord ConfigGameModeRecord::FromJson(const nlohmann::json& row) {
  record_json::RequireObject(row);
  ConfigGameModeRecord r;
  record_json::Read(row, "id", r.id);
  record_json::Read(row, "name", r.name);
  record_json::Read(row, "reward", r.reward);
  record_json::Read(row, "limit_time", r.limit_time);
  record_json::Read(row, "trainer_img", r.trainer_img);
  record_json::Read(row, "rule", r.rule);
  // Stored as a plain int; GetGameDifficult casts it without a range check, and the id is not
  // compared with it here.
  record_json::Read(row, "difficult", r.difficult);
  return r;
}

}  // namespace fighter
