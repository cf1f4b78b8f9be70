#pragma once
// Whether the game's window has the keyboard focus (on a phone: whether the
// app is in front). The window's event pump reports SDL's focus events here
// during the input phase; headless runs never lose focus unless a test says so.
//
//   engine::Connection focus_ = engine::AppFocus::Changed().Subscribe([](bool has) { ... });

#include "engine/core/event.h"

namespace engine {

class AppFocus {
 public:
  /// Fired with false when the focus goes, true when it comes back; main thread only.
  [[nodiscard]] static Event<bool>& Changed();
  /// Tells every subscriber; repeated reports of the same state are dropped.
  static void Report(bool hasFocus);
  [[nodiscard]] static bool HasFocus();
};

}  // namespace engine
