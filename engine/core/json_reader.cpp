/*
 * Converts parsed JSON values to C++ values and throws a JsonRefusal when a check fails. The
 * member readers (Float, Int, Bool, String, ColorOf) look a member up and, when it is absent,
 * return the fallback or refuse. A value that is present goes to the matching value check on a
 * reader made by At, so the message names the member and not its parent. A reader holds just its
 * path; the JSON is passed to each call and stays the caller's.
 */
#include "engine/core/json_reader.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

namespace engine {
namespace {

// Escapes a member name as a JSON pointer token: "a/b~c" becomes "a~1b~0c". One pass over the
// input means the '~' written for a slash is not escaped a second time.
std::string Escape(std::string_view member) {
  std::string out;
  for (const char c : member) {
    if (c == '~') {
      out += "~0";
    } else if (c == '/') {
      out += "~1";
    } else {
      out += c;
    }
  }
  return out;
}

// The -1 for a character that is no hex digit is what ParseHexColor tests for.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "a number from 1 to 10", "a number" when the range is the type's own.
template <class N>
std::string Range(const char* kind, N low, N high) {
  // lowest() and not min(), which for a float is the smallest positive normal value. Both ends
  // must be the type's own: an int range from 1 with the default top still prints "from 1 to
  // 2147483647".
  const bool whole = low == std::numeric_limits<N>::lowest() && high == std::numeric_limits<N>::max();
  if (whole) return kind;
  auto text = [](N n) {
    if constexpr (std::is_integral_v<N>) {
      return std::to_string(n);
    } else {
      // dump writes 0.5 as "0.5", where std::to_string would give "0.500000".
      std::string s = nlohmann::json(n).dump();
      return s;
    }
  };
  return std::string(kind) + " from " + text(low) + " to " + text(high);
}

}  // namespace

// The root's path is stored empty, so adding "/" and a name gives "/maxHP" and not "//maxHP".
JsonReader JsonReader::At(std::string_view member) const { return JsonReader(path_ + "/" + Escape(member)); }

JsonReader JsonReader::At(std::size_t index) const { return JsonReader(path_ + "/" + std::to_string(index)); }

void JsonReader::Refuse(std::string what) const { throw JsonRefusal{path(), std::move(what)}; }

const nlohmann::json& JsonReader::Object(const json& value) const {
  if (!value.is_object()) Refuse("expected an object, found " + Shown(value));
  return value;
}

const nlohmann::json& JsonReader::Array(const json& value) const {
  if (!value.is_array()) Refuse("expected an array, found " + Shown(value));
  return value;
}

const nlohmann::json& JsonReader::Array(const json& value, std::size_t min, std::size_t max) const {
  Array(value);
  if (value.size() < min || value.size() > max) {
    // An exact count reads "2 elements", a range "2 to 4 elements".
    const std::string count = min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max);
    Refuse("expected an array of " + count + " elements, found " + std::to_string(value.size()));
  }
  return value;
}

float JsonReader::FloatValue(const json& value, float low, float high) const {
  const std::string expected = "expected " + Range("a number", low, high);
  if (!value.is_number()) Refuse(expected + ", found " + Shown(value));
  // Read as double first: a double outside float's range would not survive the cast.
  const auto wide = value.get<double>();
  // NaN makes both comparisons false, so isfinite has to catch it. 1e39 is finite as a double but
  // lies above float's largest value and is refused here.
  if (!std::isfinite(wide) || wide < static_cast<double>(low) || wide > static_cast<double>(high)) {
    Refuse(expected + ", found " + Shown(value));
  }
  return static_cast<float>(wide);
}

int JsonReader::IntValue(const json& value, int low, int high) const {
  const std::string expected = "expected " + Range("a whole number", low, high);
  if (!value.is_number()) Refuse(expected + ", found " + Shown(value));
  // Compared as 64-bit or double values before any narrowing.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (high < 0 || n > static_cast<std::uint64_t>(high)) Refuse(expected + ", found " + Shown(value));
    return static_cast<int>(n);
  }
  // is_number_integer is also true for unsigned values, so the unsigned case has to come first:
  // read as 64-bit signed, 18446744073709551615 would turn into -1.
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n < low || n > high) Refuse(expected + ", found " + Shown(value));
    return static_cast<int>(n);
  }
  const auto wide = value.get<double>();
  // 2.0 equals its floor and is read as 2; 2.75 floors to 2 and is refused. The bounds come before
  // the cast because converting a double outside int's range is undefined.
  if (!std::isfinite(wide) || std::floor(wide) != wide || wide < static_cast<double>(low) ||
      wide > static_cast<double>(high)) {
    Refuse(expected + ", found " + Shown(value));
  }
  return static_cast<int>(wide);
}

bool JsonReader::BoolValue(const json& value) const {
  if (!value.is_boolean()) Refuse("expected true or false, found " + Shown(value));
  return value.get<bool>();
}

std::string JsonReader::StringValue(const json& value) const {
  if (!value.is_string()) Refuse("expected a string, found " + Shown(value));
  return value.get<std::string>();
}

Color JsonReader::ColorValue(const json& value) const {
  if (!value.is_string()) Refuse("expected a colour \"rrggbb\" or \"rrggbbaa\", found " + Shown(value));
  // get_ref reads the string in place without a copy. It throws on any other type, hence the
  // is_string test first.
  const auto color = ParseHexColor(value.get_ref<const std::string&>());
  if (!color) Refuse("expected a colour \"rrggbb\" or \"rrggbbaa\", found " + Shown(value));
  return *color;
}

// The pointer leads into `object` and lasts no longer than it does. On a value that is not an
// object, find returns end(), so each member would look absent; call Object first to get a refusal
// instead.
const nlohmann::json* JsonReader::Member(const json& object, std::string_view member) {
  const auto it = object.find(member);
  return it == object.end() ? nullptr : &*it;
}

float JsonReader::Float(const json& object, std::string_view member, std::optional<float> fallback, float low,
                        float high) const {
  const json* value = Member(object, member);
  if (value == nullptr) {
    // Refuse never returns, so the fallback holds a value on the next line. That fallback is
    // returned as given, not compared with low and high.
    if (!fallback) At(member).Refuse("missing");
    return *fallback;
  }
  return At(member).FloatValue(*value, low, high);
}

int JsonReader::Int(const json& object, std::string_view member, std::optional<int> fallback, int low, int high) const {
  const json* value = Member(object, member);
  if (value == nullptr) {
    if (!fallback) At(member).Refuse("missing");
    return *fallback;
  }
  return At(member).IntValue(*value, low, high);
}

bool JsonReader::Bool(const json& object, std::string_view member, std::optional<bool> fallback) const {
  const json* value = Member(object, member);
  if (value == nullptr) {
    if (!fallback) At(member).Refuse("missing");
    return *fallback;
  }
  return At(member).BoolValue(*value);
}

std::string JsonReader::String(const json& object, std::string_view member, std::optional<std::string> fallback) const {
  const json* value = Member(object, member);
  // A null here takes the fallback or is refused as "missing"; in the other member readers null
  // counts as present and fails the type check.
  if (value == nullptr || value->is_null()) {
    if (!fallback) At(member).Refuse("missing");
    // The fallback is this call's own copy, so moving out of it leaves the caller's string alone.
    return std::move(*fallback);
  }
  return At(member).StringValue(*value);
}

Color JsonReader::ColorOf(const json& object, std::string_view member, std::optional<Color> fallback) const {
  const json* value = Member(object, member);
  if (value == nullptr) {
    if (!fallback) At(member).Refuse("missing");
    return *fallback;
  }
  return At(member).ColorValue(*value);
}

// Strings keep their quotes, so a message tells "5" from 5. The cut comes after 40 bytes, making
// the longest result 43 with the dots.
std::string Shown(const nlohmann::json& value) {
  constexpr std::size_t kLongest = 40;
  std::string text = value.dump();
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

// "ff8000" gives red 1, green 128/255 (about 0.502), blue 0 and alpha 1. A leading '#' makes seven
// characters and is refused by the length test.
std::optional<Color> ParseHexColor(std::string_view text) {
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Starting at 1 leaves alpha opaque when just six digits are given.
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = HexDigit(text[i]);
    const int lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
