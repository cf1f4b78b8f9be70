#pragma once
// Game time as the frame loop advances it. Headless, and in tests, every
// frame lasts the fixed frame time; in a window it follows the clock.

#include <cstdint>

namespace engine {

struct TimeState {
  double deltaTime = 0.0;  // scaled
  double unscaledDeltaTime = 0.0;
  double timeScale = 1.0;
  double time = 0.0;  // scaled seconds since start
  double unscaledTime = 0.0;
  double realtimeSinceStartup = 0.0;
  std::uint64_t frameCount = 0;
};

/// Reads and sets the running engine's time.
class Time {
 public:
  [[nodiscard]] static float deltaTime();
  [[nodiscard]] static float unscaledDeltaTime();
  [[nodiscard]] static float timeScale();
  static void SetTimeScale(float scale);
  [[nodiscard]] static float time();
  [[nodiscard]] static double timeAsDouble();
  [[nodiscard]] static float unscaledTime();
  [[nodiscard]] static double unscaledTimeAsDouble();
  /// Headless this advances with frames, like the other clocks.
  [[nodiscard]] static float realtimeSinceStartup();
  [[nodiscard]] static std::uint64_t frameCount();
};

}  // namespace engine
