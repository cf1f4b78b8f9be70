/*
 * Maps voices onto a fixed set of mixer channels and feeds them clips converted to the device's
 * format. Play frees the voice's old channel, gets a cached or new chunk from ChunkFor, takes a
 * free channel and notes the pair in channelOwner_ and voiceChannel_, which have to agree. Update
 * clears pairs whose channel has finished. Open has to succeed before anything sounds; until then
 * Play returns early and the per-voice calls find no channel.
 */
#include "engine/audio/sdl_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/log.h"

namespace engine::audio {
namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kMixChannels = 32;

// 0.5 gives 64 of MIX_MAX_VOLUME's 128; values outside 0..1 are clamped first.
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

struct SdlBackend::Converted {
  std::vector<Uint8> buffer;
  Mix_Chunk* chunk = nullptr;  // points into buffer; freed before it
};

SdlBackend::SdlBackend() = default;
SdlBackend::~SdlBackend() { Close(); }

bool SdlBackend::Open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("audio: no audio subsystem: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(kOutputRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
    Log::Warning(std::string("audio: cannot open the output device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Uint16 format = 0;
  // The device may not match what was asked for, so the actual values are read back; ChunkFor
  // converts to these.
  Mix_QuerySpec(&deviceRate_, &format, &deviceChannels_);
  deviceFormat_ = format;
  Mix_AllocateChannels(kMixChannels);
  channelOwner_.assign(kMixChannels, 0);
  voiceChannel_.clear();
  open_ = true;
  return true;
}

void SdlBackend::Close() {
  if (!open_) return;
  // Channels stop first because they play straight from the chunks' buffers. The chunks go too, as
  // they fit only this device's format and a later Open may get another.
  Mix_HaltChannel(-1);
  for (auto& [key, converted] : chunks_) Mix_FreeChunk(converted->chunk);
  chunks_.clear();
  channelOwner_.clear();
  voiceChannel_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

Mix_Chunk* SdlBackend::ChunkFor(const Clip& clip, float pitch) {
  // Rounding lets nearby pitches share one chunk: 1.5 and 1.501 both make key 150.
  const long pitchKey = std::lround(pitch * 100.0f);
  const auto key = std::make_pair(clip.id, pitchKey);
  if (const auto it = chunks_.find(key); it != chunks_.end()) return it->second->chunk;

  const WavData& wav = clip.wav;
  const SDL_AudioFormat sourceFormat = wav.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
  // A 22050 Hz clip at key 150 is declared as 33075 Hz, so one second of it lasts about 0.67 s.
  // The floor of 1000 Hz applies to low rates at low pitch: 4000 Hz at 0.1 would be 400.
  const int sourceRate =
      std::max(1000, static_cast<int>(std::lround(wav.sampleRate * (static_cast<double>(pitchKey) / 100.0))));
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, sourceFormat, static_cast<Uint8>(wav.channels), sourceRate, deviceFormat_,
                        static_cast<Uint8>(deviceChannels_), deviceRate_) < 0) {
    Log::Warning("audio: cannot convert clip \"" + clip.path + "\": " + SDL_GetError());
    return nullptr;
  }
  auto converted = std::make_unique<Converted>();
  const int length = static_cast<int>(wav.samples.size());
  // SDL_ConvertAudio works in place and can grow the data on the way, so the buffer needs len_mult
  // times the source length.
  converted->buffer.resize(static_cast<std::size_t>(length) * std::max(1, cvt.len_mult));
  std::memcpy(converted->buffer.data(), wav.samples.data(), wav.samples.size());
  cvt.buf = converted->buffer.data();
  cvt.len = length;
  if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
    Log::Warning("audio: cannot convert clip \"" + clip.path + "\": " + SDL_GetError());
    return nullptr;
  }
  // Trimmed before the chunk is made, because Mix_QuickLoad_RAW keeps the pointer and length and
  // copies no samples.
  converted->buffer.resize(cvt.needed != 0 ? static_cast<std::size_t>(cvt.len_cvt) : wav.samples.size());
  converted->chunk = Mix_QuickLoad_RAW(converted->buffer.data(), static_cast<Uint32>(converted->buffer.size()));
  if (converted->chunk == nullptr) return nullptr;
  Mix_Chunk* chunk = converted->chunk;
  chunks_.emplace(key, std::move(converted));
  return chunk;
}

int SdlBackend::ChannelOf(VoiceId voice) const {
  const auto it = voiceChannel_.find(voice);
  if (it == voiceChannel_.end()) return -1;
  return channelOwner_[static_cast<std::size_t>(it->second)] == voice ? it->second : -1;
}

void SdlBackend::Forget(int channel) {
  VoiceId& owner = channelOwner_[static_cast<std::size_t>(channel)];
  if (owner != 0) voiceChannel_.erase(owner);
  owner = 0;
}

void SdlBackend::Update(float /*deltaTime*/) {
  if (!open_) return;
  // Channels that ran to their end are free again.
  for (int channel = 0; channel < static_cast<int>(channelOwner_.size()); ++channel) {
    // Mix_Playing also counts a paused channel, so a paused voice keeps its channel and stays
    // active.
    if (channelOwner_[static_cast<std::size_t>(channel)] != 0 && Mix_Playing(channel) == 0) {
      Forget(channel);
    }
  }
}

void SdlBackend::StopAll() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  std::fill(channelOwner_.begin(), channelOwner_.end(), 0);
  voiceChannel_.clear();
}

void SdlBackend::Play(VoiceId voice, const ClipRef& clip, const VoiceStart& start) {
  if (!open_) return;
  // Stopping first lets a restarted voice reuse its own channel even when the rest are busy.
  Stop(voice);
  if (!clip || clip->wav.frameCount == 0) return;
  Mix_Chunk* chunk = ChunkFor(*clip, start.pitch);
  if (chunk == nullptr) return;
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0 || channel >= static_cast<int>(channelOwner_.size())) {
    if (!warnedFull_) Log::Warning("audio: every mixer channel is busy; a sound was dropped");
    warnedFull_ = true;
    return;
  }
  // The channel may have finished since the last Update and still name its old voice; this drops
  // that stale pair.
  Forget(channel);
  Mix_Volume(channel, MixVolume(start.volume));  // before it starts: no loud first buffer
  if (Mix_PlayChannel(channel, chunk, start.loop ? -1 : 0) < 0) {
    Log::Warning(std::string("audio: cannot play \"") + clip->path + "\": " + Mix_GetError());
    return;
  }
  // Noted only once playback has started, so a failed play leaves the voice inactive.
  channelOwner_[static_cast<std::size_t>(channel)] = voice;
  voiceChannel_[voice] = channel;
}

void SdlBackend::Stop(VoiceId voice) {
  const int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  Forget(channel);
}

void SdlBackend::Pause(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlBackend::Resume(VoiceId voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

void SdlBackend::SetVolume(VoiceId voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

bool SdlBackend::IsActive(VoiceId voice) const {
  const int channel = ChannelOf(voice);
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlBackend::Release(VoiceId voice) { Stop(voice); }

}  // namespace engine::audio
