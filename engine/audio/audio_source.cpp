/*
 * Ties an audio::Source to its component's lifetime, with fades run as tweens keyed on the
 * component so that they can be found and killed through it.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_service.h"
#include "engine/core/log.h"

namespace engine {

void AudioSource::Awake() { AudioService::EnsureRunning(); }

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning("audio: Play on the disabled source of " + name());
    return;
  }
  source_.Play();
}

Tween AudioSource::FadeVolume(float to, float seconds, Action<> onComplete) {
  // Two fades would both keep writing the volume, so the old one goes first.
  KillFade();
  // The tween ends with this component, so the captured pointer never dangles.
  return Tweens::To(
             self(), [this] { return source_.volume(); }, [this](float v) { source_.SetVolume(v); }, to, seconds)
      .OnComplete(std::move(onComplete));
}

void AudioSource::KillFade() { Tweens::Kill(this, false); }

// Counts every tween on this component, not just volume fades.
bool AudioSource::isFading() const { return Tweens::CountOn(this) > 0; }

void AudioSource::OnDisable() {
  KillFade();
  source_.Stop();
}

void AudioSource::OnDestroy() {
  KillFade();
  source_.Stop();
}

}  // namespace engine
