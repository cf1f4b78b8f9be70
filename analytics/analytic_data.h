#pragma once
// One analytics hit: Measurement Protocol fields in the order they were
// added. The posted form lists them in that order; a name occurs once.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/web_form.h"

class AnalyticData {
 public:
  using Field = std::pair<std::string, std::string>;

  /// Adds a field at the end; a name already present keeps its place and takes the new value.
  void AddField(std::string_view name, std::string value);
  void AddField(std::string_view name, long long value);

  /// The value of a field, or nullptr.
  [[nodiscard]] const std::string* GetField(std::string_view name) const;
  [[nodiscard]] bool HasField(std::string_view name) const { return GetField(name) != nullptr; }
  [[nodiscard]] const std::vector<Field>& Fields() const { return fields_; }

  /// The form to post, fields in order.
  [[nodiscard]] engine::WebForm GetWWForm() const;
  /// The form body, encoded (what GetWWForm().Encode() gives, without the copy).
  [[nodiscard]] std::string Encode() const;

 private:
  std::vector<Field> fields_;  // a hit holds a few dozen fields at most: a vector beats a map
};
