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
// Buffers and map entries kept for the next texts. As many are made up front, each with room for a
// figure or a label of a fight's HUD, so the texts a fight changes find room from its first frame.
constexpr std::size_t kSpareTexts = 24;
constexpr std::size_t kSpareTextPixels = 160 * 48;
constexpr std::size_t kSpareTextRows = 64;
constexpr std::size_t kSpareKeyLength = 32;
constexpr std::size_t kSlotsAhead = 256;
// A text beyond this many pixels (a title across the screen) neither takes nor leaves a spare, and all
// spares together hold at most the budget.
constexpr std::size_t kLargestSparePixels = 256 * 256;
constexpr std::size_t kSpareBudgetPixels = 8 * kLargestSparePixels;

}  // namespace

void SdlDevice::ReserveSpareTexts() {
  // Handles freed as texts come and go are kept in a list that never grows in a steady scene.
  slots_.reserve(kSlotsAhead);
  freeSlots_.reserve(kSlotsAhead);
  spareTexts_.resize(kSpareTexts);
  for (SpareText& spare : spareTexts_) {
    spare.image.pixels.reserve(kSpareTextPixels);
    spare.runs.reserve(kSpareTextRows);
  }
  spareTextNodes_.reserve(kSpareTexts);
  for (std::size_t i = 0; i < kSpareTexts; ++i) {
    const auto made =
        texts_.emplace(TextKey{std::string(), StyleKey{-1 - static_cast<int>(i), false, false, 0, 0}}, TextEntry{});
    TextMap::node_type node = texts_.extract(made.first);
    node.key().text.reserve(kSpareKeyLength);
    spareTextNodes_.push_back(std::move(node));
  }
}

SdlDevice::SpareText SdlDevice::TakeSpareText(std::size_t pixels) {
  SpareText spare;
  if (spareTexts_.empty() || pixels > kLargestSparePixels) return spare;
  // The smallest buffer the text fits in; else the smallest, to grow: big buffers stay for big texts.
  auto chosen = spareTexts_.end();
  auto smallest = spareTexts_.begin();
  for (auto it = spareTexts_.begin(); it != spareTexts_.end(); ++it) {
    if (RoomOf(*it) < RoomOf(*smallest)) smallest = it;
    if (RoomOf(*it) >= pixels && (chosen == spareTexts_.end() || RoomOf(*it) < RoomOf(*chosen))) chosen = it;
  }
  if (chosen == spareTexts_.end()) chosen = smallest;
  spare = std::move(*chosen);
  *chosen = std::move(spareTexts_.back());
  spareTexts_.pop_back();
  return spare;
}

void SdlDevice::KeepSpareText(SpareText spare) {
  const std::size_t room = RoomOf(spare);
  if (room == 0 || room > kLargestSparePixels) return;
  std::size_t held = 0;
  for (const SpareText& kept : spareTexts_) held += RoomOf(kept);
  if (spareTexts_.size() < kSpareTexts && held + room <= kSpareBudgetPixels) {
    spareTexts_.push_back(std::move(spare));
    return;
  }
  // A full pool keeps the roomier of this one and its smallest.
  const auto smallest = std::min_element(spareTexts_.begin(), spareTexts_.end(),
                                         [](const SpareText& a, const SpareText& b) { return RoomOf(a) < RoomOf(b); });
  if (smallest != spareTexts_.end() && RoomOf(*smallest) < room &&
      held - RoomOf(*smallest) + room <= kSpareBudgetPixels) {
    *smallest = std::move(spare);
  }
}

TextureHandle SdlDevice::ComposeText(const std::string& text, const TextStyle& style) {
  const auto size = glyphs_.LayOutLine(text, style, frame_);
  if (!size) return 0;
  SpareText spare = TakeSpareText(static_cast<std::size_t>(size->width) * size->height);
  glyphs_.DrawLine(spare.image);
  Slot slot;
  slot.size = *size;
  slot.lastUsed = frame_;
  slot.turnable = std::move(spare.image);
  slot.runs = std::move(spare.runs);
  FindVisibleRuns(slot.turnable, slot.runs);
  return PlaceSlot(std::move(slot));
}

void SdlDevice::PrepareText(const std::string& text, const TextStyle& style) {
  if (text.empty() || !text_.available() || !drawsItself_ || !Ready()) return;
  const auto size = glyphs_.LayOutLine(text, style, frame_);
  if (!size) return;
  // A spare grown to hold it, handed back: the text finds room when it shows.
  const std::size_t pixels = static_cast<std::size_t>(size->width) * size->height;
  if (pixels > kLargestSparePixels) return;
  SpareText spare = TakeSpareText(pixels);
  spare.image.pixels.reserve(pixels);
  spare.runs.reserve(static_cast<std::size_t>(size->height));
  KeepSpareText(std::move(spare));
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
  if (handle != 0 && handle <= slots_.size()) {
    Slot& slot = slots_[handle - 1];
    if (slot.texture == nullptr) KeepSpareText({std::move(slot.turnable), std::move(slot.runs)});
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

std::uint64_t SdlDevice::IdleFrames(const TextEntry& entry) const { return frame_ - std::min(frame_, entry.lastFrame); }

template <class Goes>
void SdlDevice::DropTexts(Goes goes) {
  for (auto it = texts_.begin(); it != texts_.end();) it = goes(it->second) ? DropText(it) : std::next(it);
}

void SdlDevice::EvictTexts() {
  DropTexts([this](const TextEntry& entry) {
    return IdleFrames(entry) > (entry.composed ? kComposedTextIdleFrames : kTextIdleFrames);
  });
  if (texts_.size() <= kTextCacheLimit) return;
  std::vector<std::uint64_t> ages;
  ages.reserve(texts_.size());
  for (const auto& [key, entry] : texts_) ages.push_back(entry.lastFrame);
  // Keep the newest half; never what the frame just drawn used.
  std::nth_element(ages.begin(), ages.begin() + static_cast<std::ptrdiff_t>(ages.size() / 2), ages.end());
  const std::uint64_t cut = std::min(ages[ages.size() / 2], frame_ - 1);
  DropTexts([cut](const TextEntry& entry) { return entry.lastFrame < cut; });
}

void SdlDevice::ReleaseIdleTexts(std::uint64_t idleFrames) {
  DropTexts([&](const TextEntry& entry) { return IdleFrames(entry) > idleFrames; });
  // The faces only the scene that ended used.
  glyphs_.ReleaseUnusedSince(frame_ - std::min(frame_, idleFrames));
}

}  // namespace engine::render
