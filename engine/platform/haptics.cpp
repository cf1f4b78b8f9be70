#include "engine/platform/haptics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
double Haptics::Now() const { return engine_.time().unscaledTime; }

void Haptics::Record(const HapticRecord& record) {
  if (records_.size() >= kMaxRecords) {
    records_.erase(records_.begin(), records_.begin() + static_cast<std::ptrdiff_t>(kMaxRecords / 2));
  }
  records_.push_back(record);
}

void Haptics::Start(int milliseconds, int amplitude) {
  endsAt_ = Now() + milliseconds / 1000.0;
  amplitude_ = amplitude;
}

bool Haptics::Vibrate(int milliseconds, int amplitude) {
  if (milliseconds <= 0) {
    Log::Warning("[Haptics] A vibration of " + std::to_string(milliseconds) + " ms is refused");
    return false;
  }
  if (amplitude != kDefaultAmplitude) amplitude = std::clamp(amplitude, 1, 255);
  Record({HapticKind::Vibrate, milliseconds, amplitude, HapticImpact::Light, Now()});
  Start(milliseconds, amplitude);
  return true;
}

void Haptics::Impact(HapticImpact impact) {
  const bool light = impact == HapticImpact::Light;
  const int milliseconds = light ? kLightMilliseconds : kMediumMilliseconds;
  const int amplitude = light ? kLightAmplitude : kMediumAmplitude;
  Record({HapticKind::Impact, milliseconds, amplitude, impact, Now()});
  Start(milliseconds, amplitude);
}

void Haptics::Cancel() {
  Record({HapticKind::Cancel, 0, 0, HapticImpact::Light, Now()});
  endsAt_ = 0.0;
  amplitude_ = 0;
}

std::vector<HapticRecord> Haptics::Records(HapticKind kind) const {
  std::vector<HapticRecord> found;
  std::copy_if(records_.begin(), records_.end(), std::back_inserter(found),
               [kind](const HapticRecord& r) { return r.kind == kind; });
  return found;
}

int Haptics::RemainingMilliseconds() const {
  const double left = (endsAt_ - Now()) * 1000.0;
  // Rounded so a whole number of fixed frames ends a vibration exactly.
  return left > 1e-6 ? static_cast<int>(std::ceil(left - 1e-6)) : 0;
}

}  // namespace engine
