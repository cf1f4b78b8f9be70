#pragma once
// What an audio back end does: plays clips on voices. A voice is one source's
// playback; the back end never sees Source itself.

#include <cstdint>
#include <string_view>

#include "engine/audio/clip.h"

namespace engine::audio {

using VoiceId = std::uint32_t;

/// How a voice starts. Pitch scales speed and pitch together (2 = an octave up, twice as fast).
struct VoiceStart {
  float volume = 1.0f;  ///< 0..1
  float pitch = 1.0f;
  bool loop = false;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Lifecycle
  /// Short name for logs ("null", "sdl").
  [[nodiscard]] virtual std::string_view Name() const = 0;
  /// Advances playback by one frame; called once per frame by audio::Update.
  virtual void Update(float deltaTime) = 0;
  /// Stops every voice.
  virtual void StopAll() = 0;

  // Voices
  /// Starts the clip from its beginning on the voice, replacing what it played.
  virtual void Play(VoiceId voice, const ClipRef& clip, const VoiceStart& start) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  /// Changes the volume of a voice while it plays (0..1).
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  /// True while the voice has a clip started and not finished or stopped (paused counts).
  [[nodiscard]] virtual bool IsActive(VoiceId voice) const = 0;
  /// The voice's source is gone: stop it and forget it.
  virtual void Release(VoiceId voice) = 0;
};

}  // namespace engine::audio
