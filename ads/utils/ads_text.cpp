/*
 * Trims, changes case and parses plain text without throwing on malformed input: the parsers trim
 * first and answer none for what they cannot read in full.
 */
#include "ads/utils/ads_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace ads_text {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

// The two ends close in on each other: for " 7 " begin stops at 1 and end at 2, leaving "7".
// All-blank text stops with both equal and gives an empty string.
std::string Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string ToLower(std::string_view text) {
  std::string out(text);
  // The lambda takes unsigned char because tolower is undefined for negative char values other
  // than EOF. Letters are mapped byte by byte.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return out;
}

std::optional<int> ParseInt(std::string_view text) {
  std::string trimmed = Trim(text);
  // A view into `trimmed`, which must outlive it. The '+' is dropped by hand because from_chars
  // does not accept one.
  std::string_view digits = trimmed;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  // from_chars takes a '-' itself, but "+-5" or "-+5" must stay junk.
  if (digits.empty() || digits.front() == '+' || (digits.front() == '-' && digits.size() > 1 && digits[1] == '+')) {
    return std::nullopt;
  }
  // "+-5" has become "-5" by now, so the original first character has to be checked.
  if (trimmed.front() == '+' && digits.front() == '-') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end test rejects "12a", where parsing stops after 12; the error test rejects 2147483648,
  // one above the int maximum.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

std::optional<bool> ParseFlag(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word == "true") return true;
  if (word == "false") return false;
  return std::nullopt;
}

// ParseFlag reads both texts back, since it ignores case.
const char* BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace ads_text
