/*
 * Plays voices without a device: Play puts a voice into a vector sorted by id, Update moves its
 * position on by the frame time and drops it at its end, and the query methods read that vector.
 * Play, Stop, StopAll, Pause and Resume also go through Record into a bounded log, which outlives
 * the voices it describes. Voices that end in Update, or leave through Release, add nothing to the
 * log.
 */
#include "engine/audio/null_backend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::audio {

NullBackend::NullBackend() {
  voices_.reserve(kReservedVoices);
  records_.reserve(kMaxRecords);
}

NullBackend::Voices::iterator NullBackend::FindVoice(VoiceId voice) {
  // The vector is sorted by id, so the first entry not below the id is either the voice or proof
  // that it is absent. The iterator lasts only until the next insert or erase.
  const auto it = std::lower_bound(voices_.begin(), voices_.end(), voice,
                                   [](const auto& entry, VoiceId id) { return entry.first < id; });
  return it != voices_.end() && it->first == voice ? it : voices_.end();
}

NullBackend::Voices::const_iterator NullBackend::FindVoice(VoiceId voice) const {
  const auto it = std::lower_bound(voices_.begin(), voices_.end(), voice,
                                   [](const auto& entry, VoiceId id) { return entry.first < id; });
  return it != voices_.end() && it->first == voice ? it : voices_.end();
}

void NullBackend::Update(float deltaTime) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& voice = it->second;
    if (!voice.paused) {
      // Position counts seconds of the clip, not of the clock: 0.1 s at pitch 2 adds 0.2.
      voice.position += deltaTime * std::fabs(voice.start.pitch);
      const float length = voice.clip ? voice.clip->Length() : 0.0f;
      if (voice.position >= length) {
        // Wrapping keeps the overshoot: a 0.5 s loop at 0.4 that moves on 0.3 lands at 0.2. The
        // length test keeps a zero divisor out of fmod, so a clip of no length ends even when
        // looped.
        if (voice.start.loop && length > 0.0f) {
          voice.position = std::fmod(voice.position, length);
        } else {
          it = voices_.erase(it);  // ran to its end
          continue;
        }
      }
    }
    ++it;
  }
}

void NullBackend::StopAll() {
  for (const auto& [id, voice] : voices_) Record(VoiceEvent::Stop, id, &voice);
  voices_.clear();
}

void NullBackend::Play(VoiceId voice, const ClipRef& clip, const VoiceStart& start) {
  Voice state{clip, start, start.volume, 0.0f, false};
  // Recorded before the clip is checked, so a play with no clip or no frames is logged too, and
  // before state is moved from below.
  Record(VoiceEvent::Play, voice, &state);
  const auto at = std::lower_bound(voices_.begin(), voices_.end(), voice,
                                   [](const auto& entry, VoiceId id) { return entry.first < id; });
  const bool known = at != voices_.end() && at->first == voice;
  if (clip && clip->wav.frameCount > 0) {
    if (known) {
      at->second = std::move(state);
    } else {
      voices_.emplace(at, voice, std::move(state));
    }
  } else if (known) {
    // A clip with nothing to play still ends what the voice was playing.
    voices_.erase(at);
  }
}

void NullBackend::Stop(VoiceId voice) {
  const auto it = FindVoice(voice);
  // Record reads the entry through the pointer, so the erase has to come after.
  Record(VoiceEvent::Stop, voice, it != voices_.end() ? &it->second : nullptr);
  if (it != voices_.end()) voices_.erase(it);
}

// Pause, resume and stop are recorded even for a voice that is not playing:
// the record is of what was asked.
void NullBackend::Pause(VoiceId voice) {
  const auto it = FindVoice(voice);
  if (it != voices_.end()) it->second.paused = true;
  Record(VoiceEvent::Pause, voice, it != voices_.end() ? &it->second : nullptr);
}

void NullBackend::Resume(VoiceId voice) {
  const auto it = FindVoice(voice);
  if (it != voices_.end()) it->second.paused = false;
  Record(VoiceEvent::Resume, voice, it != voices_.end() ? &it->second : nullptr);
}

void NullBackend::SetVolume(VoiceId voice, float volume) {
  if (const auto it = FindVoice(voice); it != voices_.end()) it->second.volume = volume;
}

bool NullBackend::IsActive(VoiceId voice) const { return FindVoice(voice) != voices_.end(); }

void NullBackend::Release(VoiceId voice) {
  if (const auto it = FindVoice(voice); it != voices_.end()) voices_.erase(it);
}

std::vector<VoiceRecord> NullBackend::Records(VoiceEvent event) const {
  std::vector<VoiceRecord> out;
  for (const auto& record : records_) {
    if (record.event == event) out.push_back(record);
  }
  return out;
}

std::vector<std::string> NullBackend::PlayedClips() const {
  std::vector<std::string> out;
  for (const auto& record : records_) {
    if (record.event == VoiceEvent::Play) out.emplace_back(record.clip);
  }
  return out;
}

bool NullBackend::IsPaused(VoiceId voice) const {
  const auto it = FindVoice(voice);
  return it != voices_.end() && it->second.paused;
}

float NullBackend::VolumeOf(VoiceId voice) const {
  const auto it = FindVoice(voice);
  return it != voices_.end() ? it->second.volume : 0.0f;
}

float NullBackend::PositionOf(VoiceId voice) const {
  const auto it = FindVoice(voice);
  return it != voices_.end() ? it->second.position : 0.0f;
}

std::vector<VoiceId> NullBackend::AudibleVoices() const {
  std::vector<VoiceId> out;
  for (const auto& [id, voice] : voices_) {
    if (!voice.paused) out.push_back(id);
  }
  return out;
}

void NullBackend::Record(VoiceEvent event, VoiceId voice, const Voice* state) {
  VoiceRecord record;
  record.event = event;
  record.voice = voice;
  if (state != nullptr) {
    record.source = state->clip;
    // A view into the clip's own path; record.source holds the clip, so the text outlives both the
    // voice and UnloadClips.
    if (state->clip) record.clip = state->clip->path;
    record.volume = state->volume;
    record.pitch = state->start.pitch;
    record.loop = state->start.loop;
  }
  // Erasing half at once makes the shift rare: at 4096 records the oldest 2048 go, and the new one
  // makes 2049. The capacity stays, so push_back needs no new memory.
  if (records_.size() >= kMaxRecords) {
    records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(kMaxRecords / 2));
  }
  records_.push_back(std::move(record));
}

}  // namespace engine::audio
