#include "engine/audio/clip.h"

#include <map>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine::audio {
namespace {

std::map<std::string, ClipRef, std::less<>>& Cache() {
  static std::map<std::string, ClipRef, std::less<>> cache;
  return cache;
}

std::uint32_t NextClipId() {
  static std::uint32_t next = 1;
  return next++;
}

// Stricter than the engine's rule: clip names are plain words and slashes.
bool IsSafeClipPath(std::string_view path) {
  if (path.find("..") != std::string_view::npos) return false;
  for (const char c : path) {
    if (c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  }
  return Resources::IsSafePath(path);
}

}  // namespace

std::optional<std::filesystem::path> ClipFilePath(std::string_view path) {
  if (!IsSafeClipPath(path)) return std::nullopt;
  std::string file(path);
  if (!file.ends_with(".wav")) file += ".wav";
  return Resources::Root() / file;
}

ClipRef LoadClip(std::string_view path) {
  if (path.ends_with(".wav")) path.remove_suffix(4);  // one clip whichever way it is named
  const auto file = ClipFilePath(path);
  if (!file) {
    Log::Warning("audio: refused clip path \"" + std::string(path) + "\"");
    return nullptr;
  }
  // Keyed by file, so a test that points the engine at another data folder gets its own clips.
  auto& cache = Cache();
  if (const auto it = cache.find(file->string()); it != cache.end()) return it->second;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*file, ec)) {
    Log::Warning("audio: no clip at \"" + std::string(path) + "\"");
    return nullptr;
  }
  std::string error;
  auto wav = ReadWavFile(*file, &error);
  if (!wav) {
    Log::Warning("audio: clip \"" + std::string(path) + "\" unreadable: " + error);
    return nullptr;
  }
  auto clip = std::make_shared<Clip>();
  clip->id = NextClipId();
  clip->path = std::string(path);
  clip->wav = std::move(*wav);
  cache.emplace(file->string(), clip);
  return clip;
}

ClipRef MakeClip(std::string name, WavData wav) {
  auto clip = std::make_shared<Clip>();
  clip->id = NextClipId();
  clip->path = std::move(name);
  clip->wav = std::move(wav);
  return clip;
}

void UnloadClips() { Cache().clear(); }

}  // namespace engine::audio
