#pragma once
// One entry of the menu-sound table: a clip played once, by index.

#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/ref.h"
#include "foundation/audio/audio_index.h"

namespace fighter {

class MenuSound {
 public:
  MenuSoundIndex soundIndex = MenuSoundIndex::None;
  engine::audio::ClipRef clip;
  float volume = 0.7f;
  float pitch = 1.0f;

  /// Attaches the source that plays this entry: it takes the clip, loop off.
  void SetSource(engine::Ref<engine::AudioSource> audioSource);
  /// Plays once from the beginning with the entry's volume and pitch. Nothing without a source.
  void Play();

 private:
  engine::Ref<engine::AudioSource> source;
};

}  // namespace fighter
