#pragma once
// One fighter sound as the fighter data lists it: which index, which clip and how.

#include "engine/audio/clip.h"
#include "foundation/audio/audio_index.h"

namespace fighter {

struct SoundData {
  SoundIndex soundIndex = SoundIndex::None;
  engine::audio::ClipRef clip;
  float volume = 0.7f;
  float pitch = 1.0f;
  bool isLoop = false;
};

}  // namespace fighter
