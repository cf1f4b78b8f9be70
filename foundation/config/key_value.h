#pragma once
// A primary-key value of a table row, or a value searched for: a whole
// number, a float or a text. Numbers order numerically (an int key and an
// int argument compare as ints), texts by character codes.

#include <string>
#include <string_view>
#include <variant>

namespace fighter {

class KeyValue {
 public:
  KeyValue(int value) : value_(static_cast<long long>(value)) {}    // NOLINT(google-explicit-constructor)
  KeyValue(long long value) : value_(value) {}                      // NOLINT
  KeyValue(float value) : value_(static_cast<double>(value)) {}     // NOLINT
  KeyValue(double value) : value_(value) {}                         // NOLINT
  KeyValue(std::string value) : value_(std::move(value)) {}         // NOLINT
  KeyValue(std::string_view value) : value_(std::string(value)) {}  // NOLINT
  KeyValue(const char* value) : value_(std::string(value)) {}       // NOLINT

  [[nodiscard]] bool IsNumber() const { return !std::holds_alternative<std::string>(value_); }
  /// "int", "float" or "string", for error texts.
  [[nodiscard]] const char* KindName() const;
  /// The value as text, for log lines.
  [[nodiscard]] std::string ToString() const;

  /// Orders `key` against `value`: negative, 0 or positive. A number against
  /// a text throws KeyCastError.
  [[nodiscard]] static int Compare(const KeyValue& key, const KeyValue& value);

 private:
  std::variant<long long, double, std::string> value_;
};

}  // namespace fighter
