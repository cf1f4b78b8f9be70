/*
 * Turns form fields into a urlencoded body by passing each name and value byte by byte through
 * AppendFormEncoded, which writes into one shared output string.
 */
#include "engine/platform/web_form.h"

namespace engine {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

void WebForm::AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }

void WebForm::AddField(std::string name, long long value) {
  fields_.emplace_back(std::move(name), std::to_string(value));
}

std::string WebForm::Encode() const { return FormEncode(fields_); }

void AppendFormEncoded(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char ch : text) {
    // Plain char may be signed; without the cast, bytes from 0x80 up could give a negative index
    // into kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      out.push_back(ch);
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      // High half first: '/' is 0x2F and becomes "%2F".
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
}

std::string FormEncode(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  AppendFormEncoded(out, text);
  return out;
}

std::string FormEncode(const std::vector<WebForm::Field>& fields) {
  std::size_t size = 0;
  // The 2 covers '=' and '&'; the extra quarter reserved below leaves room for some escapes.
  for (const auto& [name, value] : fields) size += name.size() + value.size() + 2;
  std::string out;
  out.reserve(size + size / 4);
  for (const auto& [name, value] : fields) {
    // Even an empty first field writes '=', so later fields always get their separator.
    if (!out.empty()) out.push_back('&');
    AppendFormEncoded(out, name);
    out.push_back('=');
    AppendFormEncoded(out, value);
  }
  return out;
}

}  // namespace engine
