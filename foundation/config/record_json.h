#pragma once
// Reading one table row from its JSON object: a missing or null member keeps
// the field's default, a member of the wrong type makes the row malformed
// (std::invalid_argument naming the field). An integer field takes only a
// whole number (2 or 2.0, never 2.75) that its type can hold; a float field
// only a number its type can hold.

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/config/currency_type.h"

namespace fighter::record_json {

inline void RequireObject(const nlohmann::json& row) {
  if (!row.is_object())
    throw std::invalid_argument(std::string("row is a JSON ") + row.type_name() + ", not an object");
}

/// The whole number a JSON number holds, or none (2.75, NaN, beyond 64 bits).
inline std::optional<long long> WholeNumber(const nlohmann::json& value) {
  if (value.is_number_unsigned()) {
    const auto v = value.get<unsigned long long>();
    if (v > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
    return static_cast<long long>(v);
  }
  if (value.is_number_integer()) return value.get<long long>();
  if (value.is_number_float()) {
    const double v = value.get<double>();
    // 2^63 is the first double past long long; -2^63 itself fits.
    if (!std::isfinite(v) || v != std::floor(v) || v >= 9223372036854775808.0 || v < -9223372036854775808.0) {
      return std::nullopt;
    }
    return static_cast<long long>(v);
  }
  return std::nullopt;
}

template <class T>
void Read(const nlohmann::json& row, const char* field, T& out) {
  const auto it = row.find(field);
  if (it == row.end() || it->is_null()) return;
  if constexpr (std::is_same_v<T, std::string>) {
    if (!it->is_string()) throw std::invalid_argument(std::string("field '") + field + "' is not a text");
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (!it->is_number()) throw std::invalid_argument(std::string("field '") + field + "' is not a number");
    if constexpr (std::is_integral_v<T>) {
      const auto whole = WholeNumber(*it);
      if (!whole) {
        throw std::invalid_argument(std::string("field '") + field + "' is not a whole number: " + it->dump());
      }
      if (!std::in_range<T>(*whole)) {
        throw std::invalid_argument(std::string("field '") + field + "' is out of range: " + it->dump());
      }
      out = static_cast<T>(*whole);
      return;
    } else {
      const double value = it->get<double>();
      if (!std::isfinite(value) || std::abs(value) > static_cast<double>(std::numeric_limits<T>::max())) {
        throw std::invalid_argument(std::string("field '") + field + "' is out of range: " + it->dump());
      }
      out = static_cast<T>(value);
      return;
    }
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
