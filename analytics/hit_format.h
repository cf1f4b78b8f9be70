#pragma once
// Small pure rules of the hit format, kept apart so they can be tested alone.

#include <string>
#include <string_view>

namespace analytics_format {

/// Seconds as the event category suffix: general format, up to 7 significant
/// digits, the locale's decimal separator (12.53125f -> "12.53125", 1e8f -> "1E+08").
[[nodiscard]] std::string FormatSeconds(float seconds);

/// Whole milliseconds of `seconds`, truncated toward zero (0.7509 -> 750).
[[nodiscard]] long long TruncatedMilliseconds(float seconds);

/// Queue time: the elapsed seconds truncated to whole seconds, times 1000 (2.9 -> 2000).
[[nodiscard]] long long QueueTimeMs(float elapsedSeconds);

/// The first `maxChars` characters of `text`; a UTF-8 sequence is never cut in two.
[[nodiscard]] std::string Truncate(std::string_view text, std::size_t maxChars);
/// Characters (UTF-8 code points) in `text`.
[[nodiscard]] std::size_t CharacterCount(std::string_view text);

/// The platform prefix of the application version ("WIN-", "OSX-", "unknown-").
[[nodiscard]] std::string_view PlatformPrefix();

/// The language name for a POSIX locale such as "fr_FR.UTF-8" ("French"; "Unknown" when not known).
[[nodiscard]] std::string LanguageName(std::string_view locale);

}  // namespace analytics_format
