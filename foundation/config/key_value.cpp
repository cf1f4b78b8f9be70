/*
 * Names, prints and orders the kinds of value a key can hold. Compare settles texts first, then
 * pairs of whole numbers, and leaves the rest to a comparison as doubles, so each step relies on
 * the earlier ones having returned or thrown.
 */
#include "foundation/config/key_value.h"

#include "foundation/config/table_errors.h"

namespace fighter {

const char* KeyValue::KindName() const {
  if (std::holds_alternative<long long>(value_)) return "int";
  if (std::holds_alternative<double>(value_)) return "float";
  return "string";
}

std::string KeyValue::ToString() const {
  if (const auto* i = std::get_if<long long>(&value_)) return std::to_string(*i);
  // Prints six decimals, so 2.5 reads 2.500000 in a log line.
  if (const auto* d = std::get_if<double>(&value_)) return std::to_string(*d);
  return "\"" + std::get<std::string>(value_) + "\"";
}

int KeyValue::Compare(const KeyValue& key, const KeyValue& value) {
  const auto* keyText = std::get_if<std::string>(&key.value_);
  const auto* valueText = std::get_if<std::string>(&value.value_);
  if ((keyText == nullptr) != (valueText == nullptr)) {
    throw KeyCastError(std::string("A key of type ") + key.KindName() + " cannot be compared with a " +
                       value.KindName() + " value.");
  }
  if (keyText != nullptr) {
    const int c = keyText->compare(*valueText);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
  const auto* keyInt = std::get_if<long long>(&key.value_);
  const auto* valueInt = std::get_if<long long>(&value.value_);
  // Two whole numbers stay long long, since a double cannot tell neighbours apart beyond 2^53.
  if (keyInt != nullptr && valueInt != nullptr) return *keyInt < *valueInt ? -1 : (*keyInt > *valueInt ? 1 : 0);
  // At least one side is a float here: key 2 against 2.5 becomes 2.0 < 2.5 and gives -1.
  const double a = keyInt != nullptr ? static_cast<double>(*keyInt) : std::get<double>(key.value_);
  const double b = valueInt != nullptr ? static_cast<double>(*valueInt) : std::get<double>(value.value_);
  return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace fighter
