#pragma once
// The one reader of our JSON data files (skeletons, fighter data, stages,
// tables): it walks a parsed file keeping the JSON pointer of the member it
// reads, checks every value's type and range before it narrows, and refuses
// the first fault with one wording:
//
//   "<file>: <JSON path>: <what was expected>"
//   "CharacterInfo/ember_0.json: /maxHP: expected a whole number from 1 to 1000000, found 2000000000"
//
// Numbers: a float must be finite and inside float's range, a whole number
// (2 or 2.0, never 2.75) inside int's range, or the range the caller gives;
// nothing is read through a cast that could overflow. Colours are "rrggbb" or "rrggbbaa" hexadecimal.
// Absent members take the caller's fallback; unknown members are ignored.
//
//   Result<Stage> stage = engine::ReadJson<Stage>("Map/plains.json", [&](const JsonReader& root) {
//     root.Object(file);
//     Stage s;
//     s.left = root.Float(file, "left");                 // required
//     s.order = root.Int(file, "order", -50, -1000, 1000); // optional, bounded
//     return s;
//   });
//   if (!stage) Log::Error(stage.error());
//
// Refuse throws a JsonRefusal, which only ReadJson catches: a reader is used
// inside ReadJson's `read` and nowhere else.

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/result.h"

namespace engine {

/// The fault ReadJson turns into a failed Result: where (a JSON pointer) and what.
struct JsonRefusal {
  std::string path;
  std::string what;
};

class JsonReader {
 public:
  using json = nlohmann::json;

  /// A reader at `path` (a JSON pointer; empty is the file's root).
  explicit JsonReader(std::string path = {}) : path_(std::move(path)) {}

  // ---- where
  /// The reader of a member or an element below this one.
  [[nodiscard]] JsonReader At(std::string_view member) const;
  [[nodiscard]] JsonReader At(std::size_t index) const;
  /// The JSON pointer of this reader ("/" at the root).
  [[nodiscard]] std::string path() const { return path_.empty() ? "/" : path_; }
  /// Refuses the file at this reader's path; `what` says what was expected.
  [[noreturn]] void Refuse(std::string what) const;

  // ---- this reader's value
  const json& Object(const json& value) const;
  const json& Array(const json& value) const;
  /// An array of `min` to `max` elements.
  const json& Array(const json& value, std::size_t min, std::size_t max) const;
  /// A finite number inside [low, high] (float's range by default).
  [[nodiscard]] float FloatValue(const json& value, float low = -std::numeric_limits<float>::max(),
                                 float high = std::numeric_limits<float>::max()) const;
  /// A whole number (2 or 2.0, never 2.75) inside [low, high] (int's range by default).
  [[nodiscard]] int IntValue(const json& value, int low = std::numeric_limits<int>::min(),
                             int high = std::numeric_limits<int>::max()) const;
  [[nodiscard]] bool BoolValue(const json& value) const;
  [[nodiscard]] std::string StringValue(const json& value) const;
  [[nodiscard]] Color ColorValue(const json& value) const;

  // ---- members of an object (`object` must be one); absent: the fallback, or refused when none
  [[nodiscard]] static const json* Member(const json& object, std::string_view member);
  [[nodiscard]] float Float(const json& object, std::string_view member, std::optional<float> fallback = std::nullopt,
                            float low = -std::numeric_limits<float>::max(),
                            float high = std::numeric_limits<float>::max()) const;
  [[nodiscard]] int Int(const json& object, std::string_view member, std::optional<int> fallback = std::nullopt,
                        int low = std::numeric_limits<int>::min(), int high = std::numeric_limits<int>::max()) const;
  [[nodiscard]] bool Bool(const json& object, std::string_view member,
                          std::optional<bool> fallback = std::nullopt) const;
  /// A string; null counts as absent.
  [[nodiscard]] std::string String(const json& object, std::string_view member,
                                   std::optional<std::string> fallback = std::nullopt) const;
  [[nodiscard]] Color ColorOf(const json& object, std::string_view member,
                              std::optional<Color> fallback = std::nullopt) const;

 private:
  std::string path_;
};

/// What a refused value looked like, shortened for a message.
[[nodiscard]] std::string Shown(const nlohmann::json& value);

/// Parses "rrggbb" or "rrggbbaa" (hexadecimal, either case); none when malformed.
[[nodiscard]] std::optional<Color> ParseHexColor(std::string_view text);

/// Runs `read(JsonReader&)` at the root of `file`; a refusal becomes "<file>: <path>: <what>".
template <class T, class Read>
[[nodiscard]] Result<T> ReadJson(std::string_view file, Read&& read) {
  try {
    const JsonReader root;
    return Result<T>::Ok(std::forward<Read>(read)(root));
  } catch (const JsonRefusal& refusal) {
    return Result<T>::Fail(std::string(file) + ": " + refusal.path + ": " + refusal.what);
  } catch (const nlohmann::json::exception& error) {
    return Result<T>::Fail(std::string(file) + ": " + error.what());
  }
}

}  // namespace engine
