#pragma once
// A source plays one clip at a time with its own volume, pitch and loop flag,
// and can fade its volume. Sources are not copied or moved: a component owns
// one for its whole life.

#include <functional>

#include "engine/audio/backend.h"
#include "engine/audio/clip.h"

namespace engine::audio {

class Source {
 public:
  Source();
  ~Source();  // stops it and drops its fade (the fade's completion never runs)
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

  // Fade
  /// Moves the volume linearly from where it is to `to` over `seconds` of the
  /// frame time given to audio::Update, then calls onComplete (which may play,
  /// stop or destroy this source). Replaces a fade already running, without
  /// completing it. A zero-length fade completes at the next Update.
  void FadeVolume(float to, float seconds, std::function<void()> onComplete = {});
  /// Stops the fade where it is; its completion never runs.
  void KillFade();
  [[nodiscard]] bool IsFading() const { return fade_.active; }

  /// The back-end voice this source plays on (stable for its life).
  [[nodiscard]] VoiceId voice() const { return voice_; }

  /// Advances every fade; called by audio::Update.
  static void UpdateFades(float deltaTime);

 private:
  struct Fade {
    bool active = false;
    float from = 0.0f;
    float to = 0.0f;
    float seconds = 0.0f;
    float elapsed = 0.0f;
    std::uint64_t generation = 0;
    std::function<void()> onComplete;
  };

  /// One step of the fade; true when it has just completed.
  bool StepFade(float deltaTime);

  VoiceId voice_;
  ClipRef clip_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool paused_ = false;
  Fade fade_;
};

}  // namespace engine::audio
