#pragma once
// Process-wide tween options, set once at start-up.

namespace engine {

enum class TweenLogLevel { Verbose, Default, ErrorsOnly };

struct TweenSettings {
  /// Tweens are never reused after they end (handles to ended tweens stay inert).
  static inline bool recyclable = false;
  /// A tween whose target is gone ends quietly instead of failing.
  static inline bool safeMode = true;
  static inline TweenLogLevel logLevel = TweenLogLevel::ErrorsOnly;

  static void Init(bool recycleAllByDefault, bool useSafeMode, TweenLogLevel level) {
    recyclable = recycleAllByDefault;
    safeMode = useSafeMode;
    logLevel = level;
  }
};

}  // namespace engine
