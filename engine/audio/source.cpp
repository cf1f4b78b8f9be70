#include "engine/audio/source.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"

namespace engine::audio {
namespace {

VoiceId NextVoice() {
  static VoiceId next = 1;
  return next++;
}

// Live sources by voice, so a fade step can tell whether its source still exists
// after an earlier completion ran arbitrary code.
// Never destroyed, for sources destroyed during static teardown.
std::map<VoiceId, Source*>& Live() {
  static auto* live = new std::map<VoiceId, Source*>;
  return *live;
}

std::uint64_t NextFadeGeneration() {
  static std::uint64_t next = 1;
  return next++;
}

}  // namespace

Source::Source() : voice_(NextVoice()) { Live().emplace(voice_, this); }

Source::~Source() {
  Live().erase(voice_);
  CurrentBackend().Release(voice_);
}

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

bool Source::IsPlaying() const { return !paused_ && CurrentBackend().IsActive(voice_); }

bool Source::IsPaused() const { return paused_ && CurrentBackend().IsActive(voice_); }

void Source::FadeVolume(float to, float seconds, std::function<void()> onComplete) {
  fade_ = Fade{true,           volume_, std::clamp(to, 0.0f, 1.0f), std::max(seconds, 0.0f),
               0.0f,           NextFadeGeneration(), std::move(onComplete)};
}

void Source::KillFade() { fade_ = Fade{}; }

bool Source::StepFade(float deltaTime) {
  fade_.elapsed += deltaTime;
  if (fade_.elapsed >= fade_.seconds) {
    SetVolume(fade_.to);
    return true;
  }
  const float t = fade_.elapsed / fade_.seconds;
  SetVolume(fade_.from + (fade_.to - fade_.from) * t);
  return false;
}

void Source::UpdateFades(float deltaTime) {
  // Completions may start, kill or replace fades and destroy sources, so walk a
  // snapshot and check each entry is still the same fade on a live source.
  std::vector<std::pair<VoiceId, std::uint64_t>> fading;
  for (const auto& [voice, source] : Live()) {
    if (source->fade_.active) fading.emplace_back(voice, source->fade_.generation);
  }
  for (const auto& [voice, generation] : fading) {
    const auto it = Live().find(voice);
    if (it == Live().end()) continue;
    Source* source = it->second;
    if (!source->fade_.active || source->fade_.generation != generation) continue;
    if (!source->StepFade(deltaTime)) continue;
    auto onComplete = std::move(source->fade_.onComplete);
    source->fade_ = Fade{};
    if (onComplete) onComplete();  // last: it may destroy the source
  }
}

}  // namespace engine::audio
