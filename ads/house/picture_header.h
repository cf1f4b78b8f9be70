#pragma once
// What a house ad's picture claims to be, read from its first bytes before
// anything decodes it: the ADS_LIST is remote input, and a decoder handed any
// bytes decodes any format it knows at any size the header claims (a 632-byte
// JPEG can claim 30000 x 15000 pixels). Only PNG (its IHDR chunk) and baseline
// or progressive JPEG (its first SOF marker) are recognised.
//
//   const PictureHeader header = ReadPictureHeader(body);
//   if (!header.Acceptable()) ... refuse ...

#include <string_view>

struct PictureHeader {
  enum class Format { Unknown, Png, Jpeg };

  static constexpr int kMaxSide = 2048;  ///< the largest width or height a house ad may have

  Format format = Format::Unknown;
  int width = 0;
  int height = 0;

  /// PNG or JPEG, with both sides between 1 and kMaxSide.
  [[nodiscard]] bool Acceptable() const {
    return format != Format::Unknown && width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
  }
};

/// The format and size the bytes claim; Format::Unknown when they are neither PNG nor JPEG, or
/// end before the size.
[[nodiscard]] PictureHeader ReadPictureHeader(std::string_view bytes);
