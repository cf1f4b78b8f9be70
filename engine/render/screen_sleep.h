#pragma once
// Whether the screen may dim and sleep while the game runs. Phones dim an
// idle screen; a fight is played without touching it for seconds at a time,
// so the game turns that off at start. On the desktop this is SDL's screen
// saver: off while a window is up. Headless runs only keep the setting.
//
//   engine::ScreenSleep::SetTimeout(engine::ScreenSleep::NeverSleep);

namespace engine {

class ScreenSleep {
 public:
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;  ///< the device's own timeout (the start value)

  /// NeverSleep turns the screen saver off, anything else back on. Kept for the running engine.
  static void SetTimeout(int timeout);
  [[nodiscard]] static int timeout();
};

}  // namespace engine
