/*
 * Keeps a set of sounds, each with an AudioSource on its own game object, and plays them by index.
 * InitAudio builds the set, LoadAudio swaps the data in place, and the playback calls look a sound
 * up through Find. The two vectors are filled and cleared together, so entry i of one belongs to
 * entry i of the other.
 */
#include "foundation/audio/audio_handle.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/save/data_manager.h"

namespace fighter {

void AudioHandle::InitAudio(const std::vector<SoundData>& _soundList) {
  // A second bank would leave the first one's objects behind, a loop among
  // them still sounding with nothing left to stop it.
  DestroyBank();
  // Read after DestroyBank, so initialising with sound switched off still removes the old bank.
  isMute = !DataManager::I().isSoundOn();
  if (isMute) return;
  const std::string& owner = gameObject().name();
  // Reserving up front means the vector does not reallocate in the loop, so sounds already given a
  // source stay where they are.
  sounds.reserve(_soundList.size());
  for (std::size_t i = 0; i < _soundList.size(); ++i) {
    auto object = engine::GameObject::Create(owner + "_sound_" + std::to_string(i));
    Sound& sound = sounds.emplace_back(_soundList[i]);
    sound.SetSource(object->AddComponent<engine::AudioSource>());
    soundObjects.push_back(object);
  }
}

void AudioHandle::LoadAudio(const std::vector<SoundData>& _soundList) {
  if (isMute) return;
  // With 5 entries for a bank of 3, the first 3 are applied and the warning reports the last 2.
  // The bank never grows here.
  const std::size_t used = std::min(_soundList.size(), sounds.size());
  for (std::size_t i = 0; i < used; ++i) sounds[i].SetSoundData(_soundList[i]);
  if (_soundList.size() > sounds.size()) {
    engine::Log::Warning("AudioHandle on " + gameObject().name() + ": the sound list has " +
                         std::to_string(_soundList.size()) + " entries for a bank of " + std::to_string(sounds.size()) +
                         "; the last " + std::to_string(_soundList.size() - sounds.size()) + " are not used");
  }
}

// When indices repeat, the earliest entry wins. The pointer leads into the vector, so it must not
// be kept across InitAudio.
Sound* AudioHandle::Find(SoundIndex index) {
  for (Sound& sound : sounds) {
    if (sound.GetSoundData().soundIndex == index) return &sound;
  }
  return nullptr;
}

void AudioHandle::PlaySound(SoundIndex _index) {
  if (isMute) return;
  if (Sound* sound = Find(_index)) sound->Play();
}

void AudioHandle::StopSound(SoundIndex _index) {
  if (isMute) return;
  if (Sound* sound = Find(_index)) sound->Stop();
}

void AudioHandle::StopSoundSmooth(SoundIndex _index) {
  if (isMute) return;
  if (Sound* sound = Find(_index)) sound->StopSmooth();
}

void AudioHandle::PauseSound(SoundIndex /*_index*/) {
  if (isMute) return;
  for (Sound& sound : sounds) sound.Pause();
}

void AudioHandle::ResumeSound(SoundIndex /*_index*/) {
  if (isMute) return;
  for (Sound& sound : sounds) sound.Resume();
}

void AudioHandle::DestroyBank() {
  for (const auto& object : soundObjects) {
    // The handle can be empty if the object was destroyed elsewhere, for instance with its scene.
    if (object) engine::GameObject::DestroyImmediate(object);
  }
  soundObjects.clear();
  sounds.clear();
}

}  // namespace fighter
