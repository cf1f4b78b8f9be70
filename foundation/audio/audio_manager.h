#pragma once
// The one player of menu sounds and music, reached through I(). Its tables
// are scene data (see BuildAudioManager); each entry gets its own child
// object and audio source when the scene starts.

#include <vector>

#include "foundation/audio/audio_index.h"
#include "foundation/audio/menu_sound.h"
#include "foundation/audio/music.h"
#include "foundation/framework/singleton_mono.h"

namespace fighter {

class AudioManager : public SingletonMono<AudioManager> {
 public:
  // Tables (scene data)
  std::vector<MenuSound> sounds;
  std::vector<Music> musics;

  // Operations
  /// Plays the first entry with this index once; nothing when sound is switched off.
  void PlaySound(MenuSoundIndex _index);
  /// Starts the first entry with this index in a loop and makes it the current
  /// music; nothing (the current music kept) when music is switched off.
  /// A music already playing goes on.
  void PlayMusic(MusicIndex _index);
  /// Stops the first entry of the current music, whatever the switches.
  void StopMusic();

  [[nodiscard]] MusicIndex GetCurrentMusic() const { return currentMusic; }

 protected:
  void Start() override;

 private:
  /// Gives every entry its source, once. Runs at Start, or at the first request
  /// made before it, so a request in the frame the scene is built is not lost.
  void AttachSources();

  MusicIndex currentMusic = MusicIndex::MAIN;
  bool sourcesAttached = false;
};

}  // namespace fighter
