/*
 * Holds one sound's settings and passes play, stop and pause calls to CurrentBackend under a voice
 * id fixed at construction. The source itself keeps only the paused flag; whether the voice still
 * runs is asked of the back end each time.
 */
#include "engine/audio/source.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace engine::audio {
namespace {

// Starts at 1 because SdlBackend uses owner 0 to mark a free channel.
VoiceId NextVoice() {
  static VoiceId next = 1;
  return next++;
}

}  // namespace

Source::Source() : voice_(NextVoice()) {}

Source::~Source() { CurrentBackend().Release(voice_); }

void Source::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  CurrentBackend().SetVolume(voice_, volume_);
}

void Source::SetPitch(float pitch) { pitch_ = std::clamp(pitch, 0.1f, 3.0f); }

void Source::Play() {
  if (!clip_) {
    Log::Warning("audio: Play on a source with no clip");
    return;
  }
  paused_ = false;
  CurrentBackend().Play(voice_, clip_, VoiceStart{volume_, pitch_, loop_});
}

void Source::Stop() {
  paused_ = false;
  CurrentBackend().Stop(voice_);
}

void Source::Pause() {
  paused_ = true;
  CurrentBackend().Pause(voice_);
}

void Source::UnPause() {
  if (!paused_) return;
  paused_ = false;
  CurrentBackend().Resume(voice_);
}

// A paused voice is still active in the back end, so the flag is what tells the two apart.
bool Source::IsPlaying() const { return !paused_ && CurrentBackend().IsActive(voice_); }

bool Source::IsPaused() const { return paused_ && CurrentBackend().IsActive(voice_); }

}  // namespace engine::audio
