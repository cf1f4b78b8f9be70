/*
 * Expands one field list twice, once into a table of key readers and once into the JSON reads.
 * Member, key name and JSON name therefore share a single spelling, and renaming a member such as
 * diffcult also changes the name looked up in the row. A new field needs both the struct member
 * and an entry in the list.
 */
#include "foundation/config/config_ai_record.h"

#include <array>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/config/record_json.h"

namespace fighter {

// Every field in declaration order, for the key readers and the JSON reader.
#define FIGHTER_AI_FIELDS(X) \
  X(id)                      \
  X(diffcult)                \
  X(melee_range)             \
  X(defend_move_range)       \
  X(strong_atk_range)        \
  X(defend_rate)             \
  X(counter_atk_rate)        \
  X(counter_strong_atk_rate) \
  X(counter_counter_rate)    \
  X(counter_block_rate)      \
  X(block_counter_rate)      \
  X(melee_rate)              \
  X(atk_combo_rate)          \
  X(atk_strong_rate)         \
  X(counter_tate)            \
  X(stop_atk_rate)           \
  X(dash_counter_rate)       \
  X(dash_atk_combo_rate)     \
  X(dash_atk_strong_rate)    \
  X(dash_atk_counter_rate)   \
  X(normal_skill_rate)       \
  X(super_skill_rate)        \
  X(charge_rate)             \
  X(transorm_rate)           \
  X(action_delay)

ConfigAIRecord::KeyReader ConfigAIRecord::FindKeyField(std::string_view field) {
  using R = ConfigAIRecord;
#define FIGHTER_AI_READER(f) {#f, [](const R& r) -> KeyValue { return r.f; }},
  // Built on the first call and kept. The lambdas capture nothing, so they convert to the plain
  // function pointers of KeyReader.
  static const std::pair<std::string_view, KeyReader> kFields[] = {FIGHTER_AI_FIELDS(FIGHTER_AI_READER)};
#undef FIGHTER_AI_READER
  for (const auto& [name, reader] : kFields) {
    if (name == field) return reader;
  }
  // BNDataTable reads null as "no such field": HasKeyField turns false and a key lookup throws
  // KeyCastError.
  return nullptr;
}

ConfigAIRecord ConfigAIRecord::FromJson(const nlohmann::json& row) {
  record_json::RequireObject(row);
  ConfigAIRecord r;
#define FIGHTER_AI_READ(f) record_json::Read(row, #f, r.f);
  FIGHTER_AI_FIELDS(FIGHTER_AI_READ)
#undef FIGHTER_AI_READ
  return r;
}

#undef FIGHTER_AI_FIELDS

}  // namespace fighter
