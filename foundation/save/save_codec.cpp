/*
 * Scrambles save bytes with a repeating key and converts bytes to and from Base64, leaving the
 * conversion itself to OpenSSL's block functions. Those functions add a NUL when encoding and
 * count padding as data when decoding, so buffer sizes and the final length are worked out here.
 */
#include "foundation/save/save_codec.h"

#include <openssl/evp.h>

#include <algorithm>
#include <vector>

namespace fighter::savecodec {

bool Scramble(std::string& bytes, std::string_view key) {
  if (key.empty()) return false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] =
        static_cast<char>(static_cast<unsigned char>(bytes[i]) ^ static_cast<unsigned char>(key[i % key.size()]));
  }
  return true;
}

std::string Base64Encode(std::string_view bytes) {
  // Each started group of 3 bytes takes 4 characters, and EVP_EncodeBlock adds a NUL: 5 bytes give
  // a buffer of 9, cut to 8 below.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                                reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(std::max(n, 0)));
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text, std::string& error) {
  // EVP_DecodeBlock trims blanks and accepts padding anywhere, so the form is checked here first.
  if (text.size() % 4 != 0) {
    error = "Base64 text length is not a multiple of 4";
    return std::nullopt;
  }
  size_t padding = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool alphabet =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
    // Lets "QQ==" through but not "QQ=A": '=' may stand only in the last two places, with nothing
    // else after it.
    if (c == '=' && i + 2 >= text.size() && (padding > 0 || i + 1 == text.size() || text[i + 1] == '=')) {
      ++padding;
      continue;
    }
    if (!alphabet || padding > 0) {
      error = "invalid character in Base64 text";
      return std::nullopt;
    }
  }
  if (text.empty()) return std::string();
  std::vector<unsigned char> out(text.size() / 4 * 3 + 1);
  const int n =
      EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (n < 0) {
    error = "Base64 text does not decode";
    return std::nullopt;
  }
  // Padding is decoded as zero bytes: "QQ==" gives n = 3 and padding = 2, so the single byte "A"
  // is returned.
  return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(n) - padding);
}

}  // namespace fighter::savecodec
