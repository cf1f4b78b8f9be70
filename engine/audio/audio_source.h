#pragma once
// The component that plays sound on a game object: an audio::Source with the
// object's lifetime. Its volume fades are engine tweens on the component.
// Disabling or destroying it stops the sound and kills its fade without
// completing it.

#include "engine/audio/source.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"

namespace engine {

class AudioSource : public Component {
 public:
  // Settings (clip, pitch and loop take effect at the next Play; volume at once)
  void SetClip(audio::ClipRef clip) { source_.SetClip(std::move(clip)); }
  [[nodiscard]] const audio::ClipRef& clip() const { return source_.clip(); }
  void SetVolume(float volume) { source_.SetVolume(volume); }
  [[nodiscard]] float volume() const { return source_.volume(); }
  void SetPitch(float pitch) { source_.SetPitch(pitch); }
  [[nodiscard]] float pitch() const { return source_.pitch(); }
  void SetLoop(bool loop) { source_.SetLoop(loop); }
  [[nodiscard]] bool loop() const { return source_.loop(); }

  // Playback
  /// From the beginning. Ignored while the component is not active and enabled.
  void Play();
  void Stop() { source_.Stop(); }
  void Pause() { source_.Pause(); }
  void UnPause() { source_.UnPause(); }
  [[nodiscard]] bool isPlaying() const { return source_.IsPlaying(); }
  [[nodiscard]] bool isPaused() const { return source_.IsPaused(); }

  // Fade
  /// Tweens the volume from where it is to `to` over `seconds` of scaled time
  /// (held at time scale 0), with the tween's default ease, then runs
  /// onComplete. Kills a fade already running first, without completing it.
  Tween FadeVolume(float to, float seconds, Action<> onComplete = {});
  /// Stops every tween on this source where it is; no completion runs.
  void KillFade();
  [[nodiscard]] bool isFading() const;

  [[nodiscard]] audio::Source& source() { return source_; }
  [[nodiscard]] const audio::Source& source() const { return source_; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  audio::Source source_;
};

}  // namespace engine
