#pragma once
// The silent back end: never opens a device, keeps a record of what was asked
// of it and plays clips on a clock driven by the frame time, so tests can see
// what a player would have heard.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/backend.h"

namespace engine::audio {

enum class VoiceEvent { Play, Stop, Pause, Resume };

/// One thing asked of the back end. Volume and pitch are those in effect at the time.
struct VoiceRecord {
  VoiceEvent event = VoiceEvent::Play;
  VoiceId voice = 0;
  ClipRef source;         ///< the clip itself, held so a record copies no text
  std::string_view clip;  ///< the clip's resource path (inside `source`); empty when the voice had none
  float volume = 0.0f;
  float pitch = 1.0f;
  bool loop = false;
};

class NullBackend final : public Backend {
 public:
  /// The record and the voice list are reserved whole, so a sound in a frame allocates nothing.
  NullBackend();

  // Backend
  [[nodiscard]] std::string_view Name() const override { return "null"; }
  void Update(float deltaTime) override;
  void StopAll() override;
  void Play(VoiceId voice, const ClipRef& clip, const VoiceStart& start) override;
  void Stop(VoiceId voice) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  [[nodiscard]] bool IsActive(VoiceId voice) const override;
  void Release(VoiceId voice) override;

  // Record
  /// The record keeps at most this many; when full the oldest half goes, so a
  /// long soak or session never grows it without bound.
  static constexpr std::size_t kMaxRecords = 4096;
  /// What was asked lately (all of it, up to kMaxRecords), oldest first. Volume changes are not events.
  [[nodiscard]] const std::vector<VoiceRecord>& Records() const { return records_; }
  /// Records of one kind, oldest first.
  [[nodiscard]] std::vector<VoiceRecord> Records(VoiceEvent event) const;
  /// Clip paths started so far, oldest first.
  [[nodiscard]] std::vector<std::string> PlayedClips() const;
  void ClearRecords() { records_.clear(); }

  // Voices as they are now
  [[nodiscard]] bool IsPaused(VoiceId voice) const;
  /// The volume the voice would be heard at now (0 when not active).
  [[nodiscard]] float VolumeOf(VoiceId voice) const;
  /// Seconds of the clip played so far (0 when not active).
  [[nodiscard]] float PositionOf(VoiceId voice) const;
  /// Voices playing (not paused), in voice order.
  [[nodiscard]] std::vector<VoiceId> AudibleVoices() const;

 private:
  struct Voice {
    ClipRef clip;
    VoiceStart start;
    float volume = 0.0f;
    float position = 0.0f;
    bool paused = false;
  };

  using Voices = std::vector<std::pair<VoiceId, Voice>>;
  void Record(VoiceEvent event, VoiceId voice, const Voice* state);
  [[nodiscard]] Voices::iterator FindVoice(VoiceId voice);
  [[nodiscard]] Voices::const_iterator FindVoice(VoiceId voice) const;

  static constexpr std::size_t kReservedVoices = 64;
  Voices voices_;  // only active voices, by id; kept in a vector so a play allocates nothing
  std::vector<VoiceRecord> records_;
};

}  // namespace engine::audio
