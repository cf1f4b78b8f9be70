#include "engine/render/image_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine::render {

struct ImageStore::Impl {
  std::mutex mutex;
  // Keyed by data root and path, so a changed root never serves a stale picture and
  // a frame's lookups touch no file; nullptr marks a picture already reported missing.
  // Root, then path: looked up by reference, so a frame's lookups copy no string.
  std::map<std::string, std::map<std::string, SDL_Surface*, std::less<>>, std::less<>> byPath;
  std::map<std::string, SDL_Surface*, std::less<>> made;  // Put at run time
};

ImageStore& ImageStore::Shared() {
  static ImageStore store;
  return store;
}

ImageStore::ImageStore() : impl_(std::make_unique<Impl>()) {}

ImageStore::~ImageStore() { Clear(); }

void ImageStore::Clear() {
  std::lock_guard lock(impl_->mutex);
  for (auto& [root, pictures] : impl_->byPath) {
    for (auto& [path, surface] : pictures) {
      if (surface != nullptr) SDL_FreeSurface(surface);
    }
  }
  impl_->byPath.clear();
  for (auto& [name, surface] : impl_->made) SDL_FreeSurface(surface);
  impl_->made.clear();
}

bool ImageStore::Put(const std::string& name, const Pixels& pixels) {
  if (pixels.width <= 0 || pixels.height <= 0 ||
      pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * pixels.height * 4) {
    Log::Warning("Picture '" + name + "' not kept: its pixels do not match its size");
    return false;
  }
  auto* surface = SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return false;
  for (int y = 0; y < pixels.height; ++y) {
    std::memcpy(static_cast<Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                pixels.rgba.data() + static_cast<std::size_t>(y) * pixels.width * 4,
                static_cast<std::size_t>(pixels.width) * 4);
  }
  std::lock_guard lock(impl_->mutex);
  if (!impl_->made.emplace(name, surface).second) {
    SDL_FreeSurface(surface);
    return false;
  }
  return true;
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

SDL_Surface* ImageStore::Find(const std::string& path) {
  std::lock_guard lock(impl_->mutex);
  if (const auto it = impl_->made.find(path); it != impl_->made.end()) return it->second;
  const std::string& root = Resources::Root().native();
  auto rootIt = impl_->byPath.find(root);
  if (rootIt == impl_->byPath.end())
    rootIt = impl_->byPath.emplace(root, std::map<std::string, SDL_Surface*, std::less<>>{}).first;
  auto& pictures = rootIt->second;
  if (const auto it = pictures.find(path); it != pictures.end()) return it->second;
  SDL_Surface* rgba = nullptr;
  if (const auto file = ResolvePicture(path)) {
    SDL_Surface* loaded = IMG_Load(file->c_str());
    rgba = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded != nullptr) SDL_FreeSurface(loaded);
    if (rgba == nullptr) Log::Warning("Cannot read picture '" + *file + "': " + IMG_GetError());
  } else {
    Log::Warning("No picture at '" + path + "'");
  }
  pictures.emplace(path, rgba);
  return rgba;
}

std::optional<PixelSize> ImageStore::SizeOf(const std::string& path) {
  const SDL_Surface* surface = Find(path);
  if (surface == nullptr) return std::nullopt;
  return PixelSize{surface->w, surface->h};
}

}  // namespace engine::render
