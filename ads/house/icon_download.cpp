#include "ads/house/icon_download.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "ads/house/picture_header.h"
#include "ads/utils/log_utils.h"
#include "engine/platform/web_request.h"

namespace {

std::atomic<int> g_decodesRunning{0};

// One picture decoded on a worker: shared by the worker and the routine that waits for it,
// counted while either holds it.
struct DecodeJob {
  DecodeJob() { ++g_decodesRunning; }
  ~DecodeJob() { --g_decodesRunning; }
  DecodeJob(const DecodeJob&) = delete;
  DecodeJob& operator=(const DecodeJob&) = delete;
  std::atomic<bool> done{false};
  std::optional<engine::render::Pixels> pixels;  // written by the worker before `done`
};

// The image library loads its codecs on first use; that must happen once, before any worker.
void InitCodecs() {
  static std::once_flag once;
  std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

}  // namespace

int IconDecodesRunning() { return g_decodesRunning.load(); }

std::optional<engine::render::Pixels> DecodePicture(std::string_view bytes) {
  const PictureHeader header = ReadPictureHeader(bytes);
  if (!header.Acceptable()) return std::nullopt;
  InitCodecs();
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return std::nullopt;
  // The type the header named, never whatever the decoder can guess.
  const char* type = header.format == PictureHeader::Format::Png ? "PNG" : "JPG";
  SDL_Surface* loaded = IMG_LoadTyped_RW(stream, 1, type);  // closes the stream
  if (loaded == nullptr) return std::nullopt;
  if (loaded->w != header.width || loaded->h != header.height) {
    SDL_FreeSurface(loaded);
    return std::nullopt;
  }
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
  engine::WebRequestOptions options;
  options.url = std::move(url);
  options.timeoutSeconds = kIconTimeoutSeconds;
  options.maxResponseBytes = kIconMaxBodyBytes;
  const engine::WebRequest request = engine::WebRequest::Send(std::move(options));
  co_await engine::WaitFor(request);
  const engine::WebResult& result = request.Result();
  if (!result.IsSuccess()) {
    if (result.error == engine::WebError::TooLarge) {
      LogUtils::LogWarning("House ad picture is larger than 2 MiB: " + request.Options().url);
    }
    co_return;
  }
  const PictureHeader header = ReadPictureHeader(result.body);
  if (!header.Acceptable()) {
    LogUtils::LogWarning("House ad picture is not a PNG or JPEG of at most 2048 x 2048: " + request.Options().url);
    co_return;
  }
  InitCodecs();
  // The worker holds its own copy of the bytes and its share of the job; the routine polls the
  // job once a frame and may end first (its host gone) without waiting for the worker.
  auto job = std::make_shared<DecodeJob>();
  std::thread([job, body = result.body] {
    job->pixels = DecodePicture(body);
    job->done.store(true, std::memory_order_release);
  }).detach();
  // A named awaiter: gcc 12 destroys a lambda made inside a co_await expression twice.
  const engine::WaitUntil decoded([job] { return job->done.load(std::memory_order_acquire); });
  co_await decoded;
  const std::optional<engine::render::Pixels>& pixels = job->pixels;
  if (!pixels) {
    LogUtils::LogWarning("House ad picture could not be decoded: " + request.Options().url);
    co_return;
  }
  if (completion) completion(*pixels);
}
