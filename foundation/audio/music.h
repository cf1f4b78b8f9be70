#pragma once
// One entry of the music table: a clip played in a loop, by index.

#include "engine/audio/audio_source.h"
#include "engine/audio/clip.h"
#include "engine/core/ref.h"
#include "foundation/audio/audio_index.h"

namespace fighter {

class Music {
 public:
  MusicIndex musicIndex = MusicIndex::None;
  engine::audio::ClipRef clip;
  float volume = 1.0f;
  float pitch = 1.0f;

  /// Attaches the source that plays this entry: it takes the clip, loop on.
  void SetSource(engine::Ref<engine::AudioSource> audioSource);
  /// Starts the loop from the beginning with the entry's volume and pitch. Nothing without a source.
  void Play();
  void Stop();

 private:
  engine::Ref<engine::AudioSource> source;
};

}  // namespace fighter
