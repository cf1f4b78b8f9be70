#pragma once
// The audible back end, on SDL_mixer: each clip becomes a chunk converted to
// the device's format, each voice plays on a mixer channel.
//
// Pitch is honoured by resampling: a clip at pitch p is converted as if it
// had been recorded at p times its rate, so it plays faster and higher
// together. Each (clip, pitch) pair is converted once and kept; pitch is
// rounded to hundredths. Pitch changes while a voice plays apply at its next start.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/backend.h"

struct Mix_Chunk;

namespace engine::audio {

class SdlBackend final : public Backend {
 public:
  SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;
  ~SdlBackend() override;

  /// Opens the default output device. False, with nothing left open, when it cannot.
  [[nodiscard]] bool Open();
  /// Stops every voice, frees every chunk and closes the device. Safe to repeat.
  void Close();

  // Backend
  [[nodiscard]] std::string_view Name() const override { return "sdl"; }
  void Update(float deltaTime) override;
  void StopAll() override;
  void Play(VoiceId voice, const ClipRef& clip, const VoiceStart& start) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  [[nodiscard]] bool IsActive(VoiceId voice) const override;
  void Release(VoiceId voice) override;

 private:
  struct Converted;  // a chunk and the buffer it plays from

  Mix_Chunk* ChunkFor(const Clip& clip, float pitch);
  [[nodiscard]] int ChannelOf(VoiceId voice) const;  // -1 when none
  void Forget(int channel);

  bool open_ = false;
  int deviceRate_ = 0;
  int deviceChannels_ = 0;
  unsigned short deviceFormat_ = 0;
  std::map<std::pair<std::uint32_t, long>, std::unique_ptr<Converted>> chunks_;
  std::vector<VoiceId> channelOwner_;  // 0: free
  std::map<VoiceId, int> voiceChannel_;
  bool warnedFull_ = false;
};

}  // namespace engine::audio
