#pragma once
// A form for application/x-www-form-urlencoded bodies. Fields keep the order
// they were added in, because some receivers read them as a sequence.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class WebForm {
 public:
  using Field = std::pair<std::string, std::string>;

  /// Appends a field; names may repeat, order is kept.
  void AddField(std::string name, std::string value);
  void AddField(std::string name, long long value);

  [[nodiscard]] const std::vector<Field>& Fields() const { return fields_; }
  [[nodiscard]] bool empty() const { return fields_.empty(); }

  /// The body: name=value pairs joined by '&', each part form-encoded.
  [[nodiscard]] std::string Encode() const;

 private:
  std::vector<Field> fields_;
};

/// Form-encodes one name or value: letters, digits and "-._~" stay, a space
/// becomes '+', every other byte becomes %XX (upper-case hex).
[[nodiscard]] std::string FormEncode(std::string_view text);

/// Same as FormEncode, appended to `out` (no allocation per call when `out` has room).
void AppendFormEncoded(std::string& out, std::string_view text);

/// Encodes fields in the order given, as WebForm::Encode does.
[[nodiscard]] std::string FormEncode(const std::vector<WebForm::Field>& fields);

}  // namespace engine
