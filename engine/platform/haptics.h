#pragma once
// Device vibration. On the desktop there is no motor: Haptics is a recorder
// that keeps every request and tracks, by the engine's real-time clock,
// whether a vibration would still be running, so tests can read what a
// player would have felt.
//
//   if (auto* haptics = engine::Engine::Current().FindService<engine::Haptics>()) haptics->Vibrate(10000, 20);
//   ...
//   haptics->Cancel();
//
// Who owns what: the engine owns one Haptics for its life, a system declared
// in its list and reached as Service<Haptics>() (FindService where it may be
// absent). A test may make one of its own to read; nothing else finds that one.
//
// Values: a duration is in milliseconds and must be positive (others are
// refused and logged, and nothing is recorded); an amplitude is 1..255, or
// kDefaultAmplitude for the device's own strength; others are clamped into
// 1..255. A new vibration replaces one still running. Time scale does not
// touch a vibration: it runs on real time.

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

enum class HapticKind { Vibrate, Impact, Cancel };
enum class HapticImpact { Light, Medium };

/// One request, as made.
struct HapticRecord {
  HapticKind kind = HapticKind::Vibrate;
  int milliseconds = 0;  ///< Vibrate and Impact: how long it runs
  int amplitude = 0;     ///< Vibrate: 1..255 or kDefaultAmplitude; Impact: its fixed strength; Cancel: 0
  HapticImpact impact = HapticImpact::Light;  ///< Impact only
  double at = 0.0;                            ///< the engine's real time of the request, seconds
};

class Haptics {
 public:
  static constexpr int kDefaultAmplitude = -1;
  /// What each impact stands for on a phone motor.
  static constexpr int kLightMilliseconds = 20;
  static constexpr int kLightAmplitude = 60;
  static constexpr int kMediumMilliseconds = 40;
  static constexpr int kMediumAmplitude = 140;

  // ---- lifecycle
  /// A recorder on `engine`'s real-time clock. The record is reserved whole: a tap in a frame allocates nothing.
  explicit Haptics(Engine& engine) : engine_(engine) { records_.reserve(kMaxRecords); }
  Haptics(const Haptics&) = delete;
  Haptics& operator=(const Haptics&) = delete;

  // ---- requests
  /// Starts a vibration; false (nothing recorded) when `milliseconds` is not positive.
  bool Vibrate(int milliseconds, int amplitude = kDefaultAmplitude);
  /// A short tap for a hit or a press.
  void Impact(HapticImpact impact);
  /// Stops any vibration now. Recorded even when none runs.
  void Cancel();

  // ---- what a player would feel (read by tests)
  /// The record keeps at most this many; when full the oldest half goes, so a long session never grows it.
  static constexpr std::size_t kMaxRecords = 4096;
  /// Requests so far (the latest, up to kMaxRecords), oldest first.
  [[nodiscard]] const std::vector<HapticRecord>& Records() const { return records_; }
  [[nodiscard]] std::vector<HapticRecord> Records(HapticKind kind) const;
  void ClearRecords() { records_.clear(); }
  /// True while the last vibration or impact has time left and was not cancelled.
  [[nodiscard]] bool IsVibrating() const { return RemainingMilliseconds() > 0; }
  /// Milliseconds the running vibration has left; 0 when none runs.
  [[nodiscard]] int RemainingMilliseconds() const;
  /// The amplitude of the running vibration; 0 when none runs.
  [[nodiscard]] int CurrentAmplitude() const { return IsVibrating() ? amplitude_ : 0; }

 private:
  [[nodiscard]] double Now() const;
  void Start(int milliseconds, int amplitude);
  void Record(const HapticRecord& record);

  Engine& engine_;
  std::vector<HapticRecord> records_;
  double endsAt_ = 0.0;  // real time the running vibration ends
  int amplitude_ = 0;
};

}  // namespace engine
