/*
 * Loads a fighter row, exposes its fields as keys, and cuts its level list into one name per power
 * level. The position of a piece is the power level, which is why empty pieces are kept instead of
 * dropped.
 */
#include "foundation/config/config_fighter_record.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/config/record_json.h"

namespace fighter {

// "a,,b" gives "a", "" and "b", and "a," gives "a" and "". An empty level_data still gives one
// empty piece, so the result holds at least one entry.
std::vector<std::string> ConfigFighterRecord::GetLevelData() const {
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  while (true) {
    const auto comma = level_data.find(',', start);
    if (comma == std::string::npos) {
      pieces.push_back(level_data.substr(start));
      return pieces;
    }
    pieces.push_back(level_data.substr(start, comma - start));
    // After a trailing comma this equals the text's length; substr accepts that position and
    // returns an empty string, so the loop ends normally.
    start = comma + 1;
  }
}

ConfigFighterRecord::KeyReader ConfigFighterRecord::FindKeyField(std::string_view field) {
  using R = ConfigFighterRecord;
  // Seven is the exact number of readers. price_type is converted to int because keys hold no
  // currency type.
  static const std::array<std::pair<std::string_view, KeyReader>, 7> kFields{{
      {"name", [](const R& r) -> KeyValue { return r.name; }},
      {"skin_name", [](const R& r) -> KeyValue { return r.skin_name; }},
      {"image", [](const R& r) -> KeyValue { return r.image; }},
      {"level_data", [](const R& r) -> KeyValue { return r.level_data; }},
      {"ai_level", [](const R& r) -> KeyValue { return r.ai_level; }},
      {"unlock_price", [](const R& r) -> KeyValue { return r.unlock_price; }},
      {"price_type", [](const R& r) -> KeyValue { return static_cast<int>(r.price_type); }},
  }};
  for (const auto& [name, reader] : kFields) {
    if (name == field) return reader;
  }
  return nullptr;
}

ConfigFighterRecord ConfigFighterRecord::FromJson(const nlohmann::json& row) {
  record_json::RequireObject(row);
  ConfigFighterRecord r;
  record_json::Read(row, "name", r.name);
  record_json::Read(row, "skin_name", r.skin_name);
  record_json::Read(row, "image", r.image);
  record_json::Read(row, "level_data", r.level_data);
  record_json::Read(row, "ai_level", r.ai_level);
  record_json::Read(row, "unlock_price", r.unlock_price);
  record_json::ReadCurrency(row, "price_type", r.price_type);
  return r;
}

}  // namespace fighter
