#include "engine/render/image_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine::render {
namespace {

// Larger than any texture SDL makes: a header claiming more is not trusted.
constexpr std::uint32_t kMaxSide = 1u << 16;

std::uint32_t BigEndian32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

}  // namespace

void SurfaceFree::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

std::optional<PixelSize> PngHeaderSize(const std::string& file) {
  // The signature, then the IHDR chunk (length, type, width, height) always first.
  static constexpr std::array<unsigned char, 16> kStart = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                           0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  std::array<unsigned char, 24> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  if (std::memcmp(header.data(), kStart.data(), kStart.size()) != 0) return std::nullopt;
  const std::uint32_t width = BigEndian32(header.data() + 16);
  const std::uint32_t height = BigEndian32(header.data() + 20);
  if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
  return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

struct ImageStore::Impl {
  // What is known of one picture path: its size once read, pixels decoded and not yet taken
  // (a picture whose header gives no size is decoded to measure it), or that it is missing.
  struct Known {
    std::optional<PixelSize> size;
    SurfacePtr pixels;
    bool missing = false;
  };
  using Pictures = std::map<std::string, Known, std::less<>>;

  // The picture's entry under the current data root, made on first use, so a changed root
  // never serves a stale picture; looked up by reference, so a frame's lookups copy no string.
  Known& Entry(const std::string& path) {
    const std::string& root = Resources::Root().native();
    auto rootIt = byPath.find(root);
    if (rootIt == byPath.end()) rootIt = byPath.emplace(root, Pictures{}).first;
    auto& pictures = rootIt->second;
    auto it = pictures.find(path);
    if (it == pictures.end()) it = pictures.emplace(path, Known{}).first;
    return it->second;
  }

  // Decodes the picture's file (from ResolvePicture); nullptr (logged, and marked missing) when
  // there is none or it does not decode.
  static SurfacePtr Decode(const std::string& path, const std::optional<std::string>& file, Known& known) {
    if (!file) {
      Log::Warning("No picture at '" + path + "'");
      known.missing = true;
      return nullptr;
    }
    SurfacePtr surface(IMG_Load(file->c_str()));
    if (!surface) {
      Log::Warning("Cannot read picture '" + *file + "': " + IMG_GetError());
      known.missing = true;
      return nullptr;
    }
    known.size = PixelSize{surface->w, surface->h};
    return surface;
  }

  std::mutex mutex;
  std::map<std::string, Pictures, std::less<>> byPath;  // data root, then path
  std::map<std::string, SurfacePtr, std::less<>> made;  // Put at run time, kept: no file to read again
};

ImageStore& ImageStore::Shared() {
  static ImageStore store;
  return store;
}

ImageStore::ImageStore() : impl_(std::make_unique<Impl>()) {}

ImageStore::~ImageStore() = default;

void ImageStore::Clear() {
  std::lock_guard lock(impl_->mutex);
  impl_->byPath.clear();
  impl_->made.clear();
}

bool ImageStore::Put(const std::string& name, const Pixels& pixels) {
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
    Log::Warning("Picture '" + name + "' not kept: its pixels do not match its size");
    return false;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return false;
  for (int y = 0; y < pixels.height; ++y) {
    std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                pixels.rgba.data() + static_cast<std::size_t>(y) * pixels.width * 4,
                static_cast<std::size_t>(pixels.width) * 4);
  }
  std::lock_guard lock(impl_->mutex);
  return impl_->made.emplace(name, std::move(surface)).second;
}

std::optional<std::string> ResolvePicture(const std::string& path) {
  if (!Resources::IsSafePath(path)) {
    Log::Error("Refused picture path '" + path + "'");
    return std::nullopt;
  }
  for (const char* extension : {"", ".png", ".jpg"}) {
    if (auto file = Resources::Resolve(path, extension)) return file->string();
  }
  return std::nullopt;
}

SurfacePtr ImageStore::Take(const std::string& path) {
  std::lock_guard lock(impl_->mutex);
  if (const auto it = impl_->made.find(path); it != impl_->made.end()) {
    return SurfacePtr(SDL_DuplicateSurface(it->second.get()));
  }
  Impl::Known& known = impl_->Entry(path);
  if (known.missing) return nullptr;
  if (known.pixels) return std::move(known.pixels);
  return Impl::Decode(path, ResolvePicture(path), known);
}

std::optional<PixelSize> ImageStore::SizeOf(const std::string& path) {
  std::lock_guard lock(impl_->mutex);
  if (const auto it = impl_->made.find(path); it != impl_->made.end()) {
    return PixelSize{it->second->w, it->second->h};
  }
  Impl::Known& known = impl_->Entry(path);
  if (known.missing) return std::nullopt;
  if (known.size) return known.size;
  const auto file = ResolvePicture(path);
  if (file) {
    if (const auto size = PngHeaderSize(*file)) {
      known.size = size;
      return size;
    }
  }
  // Not a PNG (or no file, reported by the decoder): decoded once, kept for the texture that follows.
  known.pixels = Impl::Decode(path, file, known);
  return known.size;
}

}  // namespace engine::render
