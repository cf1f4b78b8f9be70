/*
 * Clip and loop flag go to the source on attaching, volume and pitch at each Play, so later edits
 * to those two count from the next play.
 */
#include "foundation/audio/menu_sound.h"

namespace fighter {

void MenuSound::SetSource(engine::Ref<engine::AudioSource> audioSource) {
  source = std::move(audioSource);
  if (engine::AudioSource* s = source.get()) {
    s->SetClip(clip);
    s->SetLoop(false);
  }
}

void MenuSound::Play() {
  engine::AudioSource* s = source.get();
  if (s == nullptr || !s->clip()) return;
  s->SetVolume(volume);
  s->SetPitch(pitch);
  s->Play();
}

}  // namespace fighter
