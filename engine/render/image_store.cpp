#include "engine/render/image_store.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine::render {

struct ImageStore::Impl {
  std::mutex mutex;
  // Keyed by the file found, so a changed data root never serves a stale picture.
  std::map<std::string, SDL_Surface*> byFile;
  std::map<std::string, bool> failed;  // paths already reported
};

ImageStore& ImageStore::Shared() {
  static ImageStore store;
  return store;
}

ImageStore::ImageStore() : impl_(std::make_unique<Impl>()) {}

ImageStore::~ImageStore() { Clear(); }

void ImageStore::Clear() {
  std::lock_guard lock(impl_->mutex);
  for (auto& [file, surface] : impl_->byFile) SDL_FreeSurface(surface);
  impl_->byFile.clear();
  impl_->failed.clear();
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
  const auto file = ResolvePicture(path);
  std::lock_guard lock(impl_->mutex);
  if (!file) {
    if (!impl_->failed[path]) Log::Warning("No picture at '" + path + "'");
    impl_->failed[path] = true;
    return nullptr;
  }
  if (const auto it = impl_->byFile.find(*file); it != impl_->byFile.end()) return it->second;
  SDL_Surface* loaded = IMG_Load(file->c_str());
  SDL_Surface* rgba = loaded != nullptr ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded != nullptr) SDL_FreeSurface(loaded);
  if (rgba == nullptr) {
    if (!impl_->failed[path]) Log::Warning("Cannot read picture '" + *file + "': " + IMG_GetError());
    impl_->failed[path] = true;
    return nullptr;
  }
  impl_->byFile.emplace(*file, rgba);
  return rgba;
}

std::optional<PixelSize> ImageStore::SizeOf(const std::string& path) {
  const SDL_Surface* surface = Find(path);
  if (surface == nullptr) return std::nullopt;
  return PixelSize{surface->w, surface->h};
}

}  // namespace engine::render
