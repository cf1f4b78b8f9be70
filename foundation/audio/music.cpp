/*
 * Works like MenuSound but with looping on: the source gets the clip when attached, and volume and
 * pitch at each Play. Stop without a source does nothing.
 */
#include "foundation/audio/music.h"

namespace fighter {

void Music::SetSource(engine::Ref<engine::AudioSource> audioSource) {
  source = std::move(audioSource);
  if (engine::AudioSource* s = source.get()) {
    s->SetClip(clip);
    s->SetLoop(true);
  }
}

void Music::Play() {
  engine::AudioSource* s = source.get();
  if (s == nullptr || !s->clip()) return;
  s->SetVolume(volume);
  s->SetPitch(pitch);
  s->Play();
}

void Music::Stop() {
  if (engine::AudioSource* s = source.get()) s->Stop();
}

}  // namespace fighter
