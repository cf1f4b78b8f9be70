/*
 * Plays menu sounds and music by searching the two tables for the first entry with the asked index
 * and letting that entry drive its own audio source. A request that gets past its switch attaches
 * the sources first, as does StopMusic, so calls work even before Start has run.
 */
#include "foundation/audio/audio_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "foundation/save/data_manager.h"

namespace fighter {
namespace {

engine::Ref<engine::AudioSource> MakeChildSource(engine::Transform& parent, const std::string& name) {
  auto child = engine::GameObject::Create(name, &parent);
  return child->AddComponent<engine::AudioSource>();
}

}  // namespace

void AudioManager::Start() { AttachSources(); }

void AudioManager::AttachSources() {
  // Runs once, so an entry added to a table afterwards has no source and stays silent.
  if (sourcesAttached) return;
  sourcesAttached = true;
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    sounds[i].SetSource(MakeChildSource(transform(), "sound_" + std::to_string(i)));
  }
  for (std::size_t i = 0; i < musics.size(); ++i) {
    musics[i].SetSource(MakeChildSource(transform(), "music_" + std::to_string(i)));
  }
}

void AudioManager::PlaySound(MenuSoundIndex _index) {
  if (!DataManager::I().isSoundOn()) return;
  AttachSources();
  for (MenuSound& sound : sounds) {
    if (sound.soundIndex == _index) {
      sound.Play();
      return;
    }
  }
}

void AudioManager::PlayMusic(MusicIndex _index) {
  if (!DataManager::I().isMusicOn()) return;
  AttachSources();
  for (Music& music : musics) {
    if (music.musicIndex == _index) {
      music.Play();
      // Set even when the entry has no clip. Until the first PlayMusic it is MAIN, so that is the
      // entry StopMusic looks for.
      currentMusic = _index;
      return;
    }
  }
}

void AudioManager::StopMusic() {
  AttachSources();
  for (Music& music : musics) {
    if (music.musicIndex == currentMusic) {
      music.Stop();
      return;
    }
  }
}

}  // namespace fighter
