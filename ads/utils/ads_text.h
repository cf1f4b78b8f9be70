#pragma once
// Small text helpers of the ads SDK: the preference values and the house-ad
// list are plain text that the configuration server writes.

#include <optional>
#include <string>
#include <string_view>

namespace ads_text {

/// Without the blanks (spaces, tabs, line breaks) around it.
[[nodiscard]] std::string Trim(std::string_view text);
[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);
/// A 32-bit decimal integer, blanks around and a leading sign allowed; none for junk or overflow.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
/// "true" or "false" in any letter case, blanks around allowed; none for any other text.
[[nodiscard]] std::optional<bool> ParseFlag(std::string_view text);
/// "True" or "False", as the SDK prints booleans.
[[nodiscard]] const char* BoolText(bool value);

}  // namespace ads_text
