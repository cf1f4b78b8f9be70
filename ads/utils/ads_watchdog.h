#pragma once
// A one-shot timer for answers that may never come: a network's close of a
// shown ad, or its answer to a load. Armed when the request goes out, disarmed
// when the answer arrives; if the time passes first, `onExpired` runs once (in
// the input phase of a frame, on the main thread, as web replies do) and the
// caller ends the request as failed. Time is the engine's unscaled clock, so
// a paused game (time scale 0) still times out, and a headless run times out
// with its frames.
//
//   watchdog.Arm(AdsWatchdog::ShowSeconds(), [this] { EndShow(false); });
//   ... the close arrives ... watchdog.Disarm();
//
// The owner keeps the watchdog as a member: when the owner goes, the timer goes.
// The limits are settings, generous beyond any real ad or load:
// "ads_sdk.show_watchdog_seconds" (600) and "ads_sdk.load_watchdog_seconds" (180).

#include <functional>

#include "engine/core/connection.h"

class AdsWatchdog {
 public:
  static constexpr int kDefaultShowSeconds = 600;
  static constexpr int kDefaultLoadSeconds = 180;

  /// The longest a shown ad may stay without a close report ("ads_sdk.show_watchdog_seconds").
  [[nodiscard]] static double ShowSeconds();
  /// The longest a load may stay unanswered ("ads_sdk.load_watchdog_seconds").
  [[nodiscard]] static double LoadSeconds();

  /// Starts (or restarts) the timer: `onExpired` runs once after `seconds` unless disarmed first.
  void Arm(double seconds, std::function<void()> onExpired);
  /// Stops the timer; nothing runs.
  void Disarm() { hook_.Disconnect(); }
  [[nodiscard]] bool armed() const { return hook_.connected(); }

 private:
  engine::Connection hook_;
};
