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

void AudioSource::OnDisable() {
  source_.KillFade();
  source_.Stop();
}

void AudioSource::OnDestroy() {
  source_.KillFade();
  source_.Stop();
}

}  // namespace engine
