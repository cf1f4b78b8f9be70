/*
 * Turns times, text and the system locale into the forms a hit carries. The functions keep no
 * state and don't call one another, so their order of use is free. The millisecond conversions
 * deal with NaN and infinity before casting to an integer. CharacterCount and Truncate share one
 * test for where a character starts, so a text cut to n characters never counts more than n.
 */
#include "analytics/hit_format.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace analytics_format {
namespace {

// The later bytes of a UTF-8 sequence have the form 10xxxxxx: in é (C3 A9), C3 starts the
// character and A9 continues it.
bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string FormatSeconds(float seconds) {
  char text[32];
  std::snprintf(text, sizeof(text), "%.7G", static_cast<double>(seconds));
  return text;
}

long long TruncatedMilliseconds(float seconds) {
  const double ms = std::trunc(static_cast<double>(seconds * 1000.0f));
  // NaN and infinity give 0, and so does a product too big for float: 1e36f * 1000 is already
  // infinite here.
  if (!std::isfinite(ms)) return 0;
  // As a double the maximum rounds up to 2^63, which a long long can't hold, so the test needs >=
  // to keep the cast below in range.
  if (ms >= static_cast<double>(std::numeric_limits<long long>::max())) return std::numeric_limits<long long>::max();
  if (ms <= static_cast<double>(std::numeric_limits<long long>::min())) return std::numeric_limits<long long>::min();
  return static_cast<long long>(ms);
}

long long QueueTimeMs(float elapsedSeconds) {
  if (!std::isfinite(elapsedSeconds) || elapsedSeconds < 0.0f) return 0;
  return static_cast<long long>(std::trunc(static_cast<double>(elapsedSeconds))) * 1000;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) {
    if (!IsContinuationByte(static_cast<unsigned char>(c))) ++count;
  }
  return count;
}

std::string Truncate(std::string_view text, std::size_t maxChars) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuationByte(static_cast<unsigned char>(text[i]))) continue;
    // The cut falls on the first byte of the next character, so the last one kept stays whole:
    // "aéb" cut to 2 returns 3 bytes.
    if (chars == maxChars) return std::string(text.substr(0, i));
    ++chars;
  }
  return std::string(text);
}

std::string_view PlatformPrefix() {
#if defined(_WIN32)
  return "WIN-";
#elif defined(__APPLE__)
  return "OSX-";
#else
  return "unknown-";
#endif
}

std::string LanguageName(std::string_view locale) {
  struct Entry {
    const char* code;
    const char* name;
  };
  static constexpr Entry kLanguages[] = {
      {"af", "Afrikaans"},  {"ar", "Arabic"},    {"eu", "Basque"},        {"be", "Belarusian"}, {"bg", "Bulgarian"},
      {"ca", "Catalan"},    {"zh", "Chinese"},   {"cs", "Czech"},         {"da", "Danish"},     {"nl", "Dutch"},
      {"en", "English"},    {"et", "Estonian"},  {"fo", "Faroese"},       {"fi", "Finnish"},    {"fr", "French"},
      {"de", "German"},     {"el", "Greek"},     {"he", "Hebrew"},        {"hu", "Hungarian"},  {"is", "Icelandic"},
      {"id", "Indonesian"}, {"it", "Italian"},   {"ja", "Japanese"},      {"ko", "Korean"},     {"lv", "Latvian"},
      {"lt", "Lithuanian"}, {"nb", "Norwegian"}, {"no", "Norwegian"},     {"pl", "Polish"},     {"pt", "Portuguese"},
      {"ro", "Romanian"},   {"ru", "Russian"},   {"sr", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},
      {"es", "Spanish"},    {"sv", "Swedish"},   {"th", "Thai"},          {"tr", "Turkish"},    {"uk", "Ukrainian"},
      {"vi", "Vietnamese"},
  };
  // With no separator, find_first_of gives npos and the whole text is the code. "C.UTF-8" gives
  // "C", which matches no entry.
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  for (const Entry& entry : kLanguages) {
    if (code == entry.code) return entry.name;
  }
  return "Unknown";
}

}  // namespace analytics_format
