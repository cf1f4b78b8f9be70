#pragma once
// A source plays one clip at a time with its own volume, pitch and loop flag.
// Sources are not copied or moved: a component owns one for its whole life
// (engine::AudioSource, which also fades the volume).

#include "engine/audio/backend.h"
#include "engine/audio/clip.h"

namespace engine::audio {

class Source {
 public:
  Source();
  ~Source();  // stops its voice
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  // Settings. Clip, pitch and loop take effect at the next Play; volume at once.
  void SetClip(ClipRef clip) { clip_ = std::move(clip); }
  [[nodiscard]] const ClipRef& clip() const { return clip_; }
  /// Clamped to 0..1.
  void SetVolume(float volume);
  [[nodiscard]] float volume() const { return volume_; }
  /// Clamped to 0.1..3 (no playing backwards).
  void SetPitch(float pitch);
  [[nodiscard]] float pitch() const { return pitch_; }
  void SetLoop(bool loop) { loop_ = loop; }
  [[nodiscard]] bool loop() const { return loop_; }

  // Playback
  /// Starts the clip from its beginning (un-pausing). Does nothing without a clip.
  void Play();
  void Stop();
  /// Holds playback where it is; Play starts over, UnPause carries on.
  void Pause();
  void UnPause();
  /// True while the clip plays (false while paused, stopped or finished).
  [[nodiscard]] bool IsPlaying() const;
  [[nodiscard]] bool IsPaused() const;

  /// The back-end voice this source plays on (stable for its life).
  [[nodiscard]] VoiceId voice() const { return voice_; }

 private:
  VoiceId voice_;
  ClipRef clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool paused_ = false;
};

}  // namespace engine::audio
