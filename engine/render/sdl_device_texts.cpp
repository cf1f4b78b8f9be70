// The SDL device's texts: made once per text and style, kept while frames draw
// them. A plain line is put together from the glyph atlas into the buffers a
// text let go of earlier, so a clock or a counter that changes every frame
// asks nothing of the heap; anything else is laid out by SDL_ttf.

#include <SDL.h>

#include <algorithm>

#include "engine/render/picture_pixels.h"
#include "engine/render/sdl_device.h"

namespace engine::render {
namespace {

// Text textures kept beyond this count are let go, oldest first.
constexpr std::size_t kTextCacheLimit = 512;
// A text not drawn for this many frames is let go whatever the count.
constexpr std::uint64_t kTextIdleFrames = 300;
// A text made from glyphs is let go once two frames passed without it: a changing number leaves
// its buffers to the next one at once.
constexpr std::uint64_t kComposedTextIdleFrames = 2;
// Buffers and map entries kept for the next texts.
constexpr std::size_t kSpareTexts = 16;

}  // namespace

void SdlDevice::ReserveSpareTexts() {
  spareTexts_.reserve(kSpareTexts);
  spareTextNodes_.reserve(kSpareTexts);
}

TextureHandle SdlDevice::ComposeText(const std::string& text, const TextStyle& style) {
  SpareText spare;
  if (!spareTexts_.empty()) {
    // The roomiest buffer: the next text is the least likely to outgrow it.
    const auto roomiest = std::max_element(spareTexts_.begin(), spareTexts_.end(), [](const auto& a, const auto& b) {
      return a.image.pixels.capacity() < b.image.pixels.capacity();
    });
    spare = std::move(*roomiest);
    *roomiest = std::move(spareTexts_.back());
    spareTexts_.pop_back();
  }
  if (!glyphs_.ComposeLine(text, style, spare.image, frame_)) {
    if (spareTexts_.size() < kSpareTexts) spareTexts_.push_back(std::move(spare));
    return 0;
  }
  Slot slot;
  slot.size = {spare.image.width, spare.image.height};
  slot.lastUsed = frame_;
  slot.turnable = std::move(spare.image);
  slot.runs = std::move(spare.runs);
  FindVisibleRuns(slot.turnable, slot.runs);
  return PlaceSlot(std::move(slot));
}

TextureHandle SdlDevice::TextTexture(const std::string& text, const TextStyle& style) {
  if (text.empty() || !text_.available() || !Ready()) return 0;
  const StyleKey styleKey{style.pixelSize, style.bold, style.italic, style.wrapWidth,
                          static_cast<int>(style.lineAlign)};
  if (auto it = texts_.find(TextKeyView{text, styleKey}); it != texts_.end()) {
    it->second.lastFrame = frame_;
    return it->second.handle;
  }
  // Our own copies draw a composed text; SDL's renderer needs SDL_ttf's surface.
  TextureHandle handle = drawsItself_ ? ComposeText(text, style) : 0;
  const bool composed = handle != 0;
  if (!composed) {
    if (SDL_Surface* rendered = text_.Render(text, style)) {
      handle = AddTexture(rendered);
      SDL_FreeSurface(rendered);
    }
  }
  const TextEntry entry{handle, frame_, composed};
  if (spareTextNodes_.empty()) {
    texts_.emplace(TextKey{text, styleKey}, entry);
    return handle;
  }
  TextMap::node_type node = std::move(spareTextNodes_.back());
  spareTextNodes_.pop_back();
  node.key().text.assign(text);  // within the kept string's room
  node.key().style = styleKey;
  node.mapped() = entry;
  texts_.insert(std::move(node));
  return handle;
}

PixelSize SdlDevice::MeasureText(const std::string& text, const TextStyle& style) {
  return TextureSize(TextTexture(text, style));
}

SdlDevice::TextMap::iterator SdlDevice::DropText(TextMap::iterator it) {
  const TextureHandle handle = it->second.handle;
  if (handle != 0 && handle <= slots_.size() && spareTexts_.size() < kSpareTexts) {
    Slot& slot = slots_[handle - 1];
    if (slot.texture == nullptr && slot.turnable.pixels.capacity() > 0) {
      spareTexts_.push_back({std::move(slot.turnable), std::move(slot.runs)});
    }
  }
  FreeTexture(handle);
  const auto next = std::next(it);
  if (spareTextNodes_.size() < kSpareTexts) {
    spareTextNodes_.push_back(texts_.extract(it));
  } else {
    texts_.erase(it);
  }
  return next;
}

void SdlDevice::EvictTexts() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    const std::uint64_t idle = frame_ - std::min(frame_, it->second.lastFrame);
    it = idle > (it->second.composed ? kComposedTextIdleFrames : kTextIdleFrames) ? DropText(it) : std::next(it);
  }
  if (texts_.size() <= kTextCacheLimit) return;
  std::vector<std::uint64_t> ages;
  ages.reserve(texts_.size());
  for (const auto& [key, entry] : texts_) ages.push_back(entry.lastFrame);
  // Keep the newest half; never what the frame just drawn used.
  std::nth_element(ages.begin(), ages.begin() + static_cast<std::ptrdiff_t>(ages.size() / 2), ages.end());
  const std::uint64_t cut = std::min(ages[ages.size() / 2], frame_ - 1);
  for (auto it = texts_.begin(); it != texts_.end();) {
    it = it->second.lastFrame < cut ? DropText(it) : std::next(it);
  }
}

void SdlDevice::ReleaseIdleTexts(std::uint64_t idleFrames) {
  for (auto it = texts_.begin(); it != texts_.end();) {
    it = frame_ - std::min(frame_, it->second.lastFrame) > idleFrames ? DropText(it) : std::next(it);
  }
  // A scene that ended leaves no spare buffers and no faces it alone used.
  spareTexts_.clear();
  spareTextNodes_.clear();
  glyphs_.ReleaseUnusedSince(frame_ - std::min(frame_, idleFrames));
}

}  // namespace engine::render
