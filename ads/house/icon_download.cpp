#include "ads/house/icon_download.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "ads/utils/log_utils.h"
#include "engine/platform/web_request.h"

std::optional<engine::render::Pixels> DecodePicture(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return std::nullopt;
  SDL_Surface* loaded = IMG_Load_RW(stream, 1);  // closes the stream
  if (loaded == nullptr) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return std::nullopt;
  engine::render::Pixels pixels;
  pixels.width = rgba->w;
  pixels.height = rgba->h;
  pixels.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
  SDL_LockSurface(rgba);
  const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int row = 0; row < rgba->h; ++row) {
    std::memcpy(pixels.rgba.data() + static_cast<std::size_t>(row) * rgba->w * 4,
                source + static_cast<std::size_t>(row) * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return pixels;
}

engine::Routine IconDownload(std::string url, std::function<void(const engine::render::Pixels&)> completion) {
  const engine::WebRequest request = engine::WebRequest::Get(std::move(url));
  co_await engine::WaitFor(request);
  const engine::WebResult& result = request.Result();
  if (!result.IsSuccess()) co_return;
  auto pixels = DecodePicture(result.body);
  if (!pixels) {
    LogUtils::LogWarning("House ad picture is not a PNG or JPEG: " + request.Options().url);
    co_return;
  }
  if (completion) completion(*pixels);
}
