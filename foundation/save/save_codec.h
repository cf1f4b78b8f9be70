#pragma once
// Byte codecs of the save-block files: the device-key scramble and Base64.

#include <optional>
#include <string>
#include <string_view>

namespace fighter::savecodec {

/// byte[i] ^= key[i mod key length]; undoes itself. False (bytes untouched) for an empty key.
bool Scramble(std::string& bytes, std::string_view key);
/// Standard Base64 with padding.
[[nodiscard]] std::string Base64Encode(std::string_view bytes);
/// The decoded bytes, or none (with the reason in `error`) for text that is not Base64.
[[nodiscard]] std::optional<std::string> Base64Decode(std::string_view text, std::string& error);

}  // namespace fighter::savecodec
