#pragma once
// A fighter's sound bank, built from the sound list of its power level. The
// mute decision is taken once per InitAudio from the sound switch; a muted
// handle does nothing at all until InitAudio runs again.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "foundation/audio/audio_index.h"
#include "foundation/audio/sound.h"
#include "foundation/audio/sound_data.h"

namespace engine {
class GameObject;
}

namespace fighter {

class AudioHandle : public engine::Component {
 public:
  /// Reads the sound switch; when on, builds one sound per entry, each on its
  /// own top-level object "<this object's name>_sound_<i>". A bank built by an
  /// earlier call is destroyed first.
  void InitAudio(const std::vector<SoundData>& _soundList);
  /// Entry i replaces the data of sound i; playing sounds go on. Entries past
  /// the end of the bank are left out (and logged).
  void LoadAudio(const std::vector<SoundData>& _soundList);

  /// The first sound with this index plays from the start, stops, or fades out (0.4 s).
  void PlaySound(SoundIndex _index);
  void StopSound(SoundIndex _index);
  void StopSoundSmooth(SoundIndex _index);
  /// Every sound of the bank, whatever the index.
  void PauseSound(SoundIndex _index);
  void ResumeSound(SoundIndex _index);

 private:
  [[nodiscard]] Sound* Find(SoundIndex index);
  void DestroyBank();

  std::vector<Sound> sounds;
  bool isMute = false;
  std::vector<engine::Ref<engine::GameObject>> soundObjects;
};

}  // namespace fighter
