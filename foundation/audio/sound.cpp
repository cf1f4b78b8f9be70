/*
 * Drives one audio source from a SoundData record: clip and loop flag are pushed when either the
 * source or the data is set, while volume and pitch wait for the next Play. Data set before there
 * is a source is kept for SetSource.
 */
#include "foundation/audio/sound.h"

namespace fighter {

void Sound::SetSource(engine::Ref<engine::AudioSource> audioSource) {
  source = std::move(audioSource);
  if (engine::AudioSource* s = source.get()) {
    s->SetClip(soundData.clip);
    s->SetLoop(soundData.isLoop);
  }
}

void Sound::SetSoundData(SoundData data) {
  soundData = std::move(data);
  if (engine::AudioSource* s = source.get()) {
    s->SetClip(soundData.clip);
    s->SetLoop(soundData.isLoop);
  }
}

void Sound::Play() {
  engine::AudioSource* s = source.get();
  if (s == nullptr) return;
  s->KillFade();  // an earlier StopSmooth must not stop this play
  if (!s->clip()) return;
  s->SetVolume(soundData.volume);
  s->SetPitch(soundData.pitch);
  s->Play();
}

void Sound::Stop() {
  if (engine::AudioSource* s = source.get()) s->Stop();
}

void Sound::Pause() {
  if (engine::AudioSource* s = source.get()) s->Pause();
}

void Sound::Resume() {
  if (engine::AudioSource* s = source.get()) s->UnPause();
}

void Sound::StopSmooth() {
  engine::AudioSource* s = source.get();
  if (s == nullptr) return;
  // The callback holds its own copy of the ref and checks it again, since the source may be gone
  // when the fade ends; it does not touch this Sound.
  s->FadeVolume(0.0f, kStopSmoothSeconds, [weak = source] {
    if (engine::AudioSource* faded = weak.get()) faded->Stop();
  });
}

}  // namespace fighter
