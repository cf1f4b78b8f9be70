/*
 * Hands out texture handles backed by sizes alone, taken from the shared ImageStore. A handle is
 * the position in sizes_ plus one, which leaves 0 for a picture with no size.
 */
#include "engine/render/null_device.h"

#include <algorithm>

#include "engine/render/image_store.h"

namespace engine::render {

TextureHandle NullDevice::LoadTexture(const std::string& path, bool /*greyscale*/) {
  if (const auto it = handles_.find(path); it != handles_.end()) return it->second;
  TextureHandle handle = 0;
  if (const auto size = ImageStore::Shared().SizeOf(path)) {
    sizes_.push_back(*size);
    handle = static_cast<TextureHandle>(sizes_.size());
  }
  // A failure is remembered too, as 0, so the store is asked once per path.
  handles_.emplace(path, handle);
  return handle;
}

PixelSize NullDevice::TextureSize(TextureHandle texture) const {
  if (texture == 0 || texture > sizes_.size()) return {};
  return sizes_[texture - 1];
}

PixelSize NullDevice::MeasureText(const std::string& text, const TextStyle& style) {
  // A rough box (lines × half-em advance) so layout code sees a plausible size.
  int lines = 1;
  int longest = 0;
  int current = 0;
  for (const char c : text) {
    if (c == '\n') {
      ++lines;
      current = 0;
      continue;
    }
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) longest = std::max(longest, ++current);
  }
  // Lines of 2 and 3 characters at pixel size 20 measure 30 by 40.
  return {longest * style.pixelSize / 2, text.empty() ? 0 : lines * style.pixelSize};
}

}  // namespace engine::render
