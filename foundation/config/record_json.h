#pragma once
// Reading one table row from its JSON object: a missing or null member keeps
// the field's default, a member of the wrong type makes the row malformed
// (std::invalid_argument naming the field).

#include <stdexcept>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "foundation/config/currency_type.h"

namespace fighter::record_json {

inline void RequireObject(const nlohmann::json& row) {
  if (!row.is_object()) throw std::invalid_argument(std::string("row is a JSON ") + row.type_name() + ", not an object");
}

template <class T>
void Read(const nlohmann::json& row, const char* field, T& out) {
  const auto it = row.find(field);
  if (it == row.end() || it->is_null()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    if (!it->is_string()) throw std::invalid_argument(std::string("field '") + field + "' is not a text");
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (!it->is_number()) throw std::invalid_argument(std::string("field '") + field + "' is not a number");
  }
  it->get_to(out);
}

/// A currency given by its member name ("RUMAE") or its number (0).
inline void ReadCurrency(const nlohmann::json& row, const char* field, CurrencyType& out) {
  const auto it = row.find(field);
  if (it == row.end() || it->is_null()) return;
  if (it->is_string()) {
    const auto type = CurrencyTypeFromName(it->get<std::string>());
    if (!type) throw std::invalid_argument(std::string("field '") + field + "' names no currency: " + it->dump());
    out = *type;
    return;
  }
  if (it->is_number_integer()) {
    const auto value = it->get<long long>();
    if (value < 0 || value > static_cast<int>(CurrencyType::NOEL_GIFT)) {
      throw std::invalid_argument(std::string("field '") + field + "' is no currency: " + it->dump());
    }
    out = static_cast<CurrencyType>(value);
    return;
  }
  throw std::invalid_argument(std::string("field '") + field + "' is not a currency name");
}

}  // namespace fighter::record_json
