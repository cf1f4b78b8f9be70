#include "ads/utils/ads_watchdog.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/app_settings.h"

namespace {

double Seconds(const char* key, int fallback) {
  // At least one second: a zero or negative limit would fail every request at once.
  return std::max(engine::AppSettings::GetInt("ads_sdk", key, fallback), 1);
}

}  // namespace

double AdsWatchdog::ShowSeconds() { return Seconds("show_watchdog_seconds", kDefaultShowSeconds); }
double AdsWatchdog::LoadSeconds() { return Seconds("load_watchdog_seconds", kDefaultLoadSeconds); }

void AdsWatchdog::Arm(double seconds, std::function<void()> onExpired) {
  const double due = engine::Time::unscaledTimeAsDouble() + seconds;
  hook_ = engine::Engine::Current().AddHook(engine::FramePhase::Input, [this, due, onExpired = std::move(onExpired)] {
    if (engine::Time::unscaledTimeAsDouble() + 1e-9 < due) return;
    auto expired = onExpired;  // Disarm drops this hook and the copy it holds
    Disarm();
    if (expired) expired();
  });
}
