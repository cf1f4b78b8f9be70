// PNG output of captured frames (screenshots). Written with libpng at a fast
// setting: zlib's quickest level and the "up" filter cost a fraction of the
// default's time, for a file two or three times larger.
#include <png.h>

#include <cstdio>

#include "engine/core/log.h"
#include "engine/render/render_device.h"

namespace engine::render {
namespace {

constexpr int kCompressionLevel = 1;

// libpng reports failure by longjmp back here, so nothing in this function needs destroying.
bool WriteRows(std::FILE* out, const std::uint8_t* rgba, int width, int height) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, kCompressionLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(png, rgba + static_cast<std::ptrdiff_t>(y) * width * 4);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool SavePng(const Pixels& pixels, const std::filesystem::path& file) {
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
    Log::Error("Screenshot " + file.string() + " not written: nothing was captured");
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (out == nullptr) {
    Log::Error("Screenshot " + file.string() + " not written: cannot open the file");
    return false;
  }
  bool written = WriteRows(out, pixels.rgba.data(), pixels.width, pixels.height);
  written = std::fclose(out) == 0 && written;
  if (!written) {
    Log::Error("Screenshot " + file.string() + " not written: the PNG could not be encoded or saved");
    std::filesystem::remove(file, ec);
  }
  return written;
}

}  // namespace engine::render
