#include "ads/house/picture_header.h"

#include <cstdint>

namespace {

std::uint32_t Big32(std::string_view bytes, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

std::uint32_t Big16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1]));
}

PictureHeader ReadPng(std::string_view bytes) {
  // Signature, then the first chunk must be IHDR: length 13, type, width, height.
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  PictureHeader header;
  if (bytes.size() < 24 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR") return header;
  const std::uint32_t width = Big32(bytes, 16);
  const std::uint32_t height = Big32(bytes, 20);
  if (width > 0x7fffffffu || height > 0x7fffffffu) return header;  // outside the format itself
  header.format = PictureHeader::Format::Png;
  header.width = static_cast<int>(width);
  header.height = static_cast<int>(height);
  return header;
}

bool IsStartOfFrame(unsigned char marker) {
  // SOF0..SOF15, but not DHT (C4), JPG (C8) or DAC (CC).
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

PictureHeader ReadJpeg(std::string_view bytes) {
  PictureHeader header;
  if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
      static_cast<unsigned char>(bytes[1]) != 0xD8) {
    return header;
  }
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xFF) return header;  // not a marker: damaged
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return header;  // image data before any frame header
    const std::uint32_t length = Big16(bytes, at + 2);
    if (length < 2) return header;
    if (IsStartOfFrame(marker)) {
      // Length, precision, height, width.
      if (length < 7 || at + 9 > bytes.size()) return header;
      header.format = PictureHeader::Format::Jpeg;
      header.height = static_cast<int>(Big16(bytes, at + 5));
      header.width = static_cast<int>(Big16(bytes, at + 7));
      return header;
    }
    at += 2 + length;
  }
  return header;
}

}  // namespace

PictureHeader ReadPictureHeader(std::string_view bytes) {
  if (PictureHeader png = ReadPng(bytes); png.format != PictureHeader::Format::Unknown) return png;
  return ReadJpeg(bytes);
}
