#pragma once
// Reading one table row from its JSON object through the one JSON reader
// (engine/core/json_reader.h): a missing or null member keeps the field's
// default; a member of the wrong type, or a number its field cannot hold
// (an integer field takes 2 or 2.0, never 2.75), refuses the row with the
// member's path inside the row ("/id: expected a whole number, found 2.75").
// LoadTable (table_loader.h) catches the refusal and names the file and row.

#include <limits>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/json_reader.h"
#include "foundation/config/currency_type.h"

namespace fighter::record_json {

inline void RequireObject(const nlohmann::json& row) { (void)engine::JsonReader().Object(row); }

template <class T>
void Read(const nlohmann::json& row, const char* field, T& out) {
  const auto it = row.find(field);
  if (it == row.end() || it->is_null()) return;
  const engine::JsonReader at = engine::JsonReader().At(field);
  if constexpr (std::is_same_v<T, std::string>) {
    out = at.StringValue(*it);
  } else if constexpr (std::is_same_v<T, bool>) {
    out = at.BoolValue(*it);
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(sizeof(T) <= sizeof(int), "table integers are int or narrower");
    out = static_cast<T>(at.IntValue(*it, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else {
    static_assert(std::is_same_v<T, float>, "table numbers are float");
    out = at.FloatValue(*it);
  }
}

/// A currency given by its member name ("RUMAE") or its number (0).
inline void ReadCurrency(const nlohmann::json& row, const char* field, CurrencyType& out) {
  const auto it = row.find(field);
  if (it == row.end() || it->is_null()) return;
  const engine::JsonReader at = engine::JsonReader().At(field);
  if (it->is_string()) {
    const auto type = CurrencyTypeFromName(it->get<std::string>());
    if (!type) at.Refuse("expected a currency's name or number, found " + engine::Shown(*it));
    out = *type;
    return;
  }
  out = static_cast<CurrencyType>(at.IntValue(*it, 0, static_cast<int>(CurrencyType::NOEL_GIFT)));
}

}  // namespace fighter::record_json
