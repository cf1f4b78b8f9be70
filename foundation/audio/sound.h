#pragma once
// One sound of a fighter's bank: its data and the source that plays it.

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "foundation/audio/sound_data.h"

namespace fighter {

class Sound {
 public:
  /// How long StopSmooth takes to fade out, in scaled seconds.
  static constexpr float kStopSmoothSeconds = 0.4f;

  explicit Sound(SoundData data) : soundData(std::move(data)) {}

  /// Attaches the source: it takes the clip and loop flag of the data.
  void SetSource(engine::Ref<engine::AudioSource> audioSource);
  /// Replaces the data; clip and loop flag change on the source, which keeps playing.
  void SetSoundData(SoundData data);
  [[nodiscard]] const SoundData& GetSoundData() const { return soundData; }

  /// Cancels a running fade (without its stop), takes volume and pitch from the data, plays from the start.
  void Play();
  void Stop();
  void Pause();
  void Resume();
  /// Fades from the current volume to 0 over kStopSmoothSeconds, then stops.
  /// The volume stays at 0 until the next Play restores it.
  void StopSmooth();

 private:
  SoundData soundData;
  engine::Ref<engine::AudioSource> source;
};

}  // namespace fighter
