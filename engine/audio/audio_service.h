#pragma once
// Plugs the audio layer into the running engine's frame: playback advances
// once per frame in its own Audio phase (right after the tweens), by the
// frame's real time. An engine system: it opens the back end
// EngineSettings::audio asks for, and when the engine ends it closes the
// device and forgets the cached clips.

#include "engine/core/connection.h"

namespace engine {

class Engine;

class AudioService {
 public:
  explicit AudioService(Engine& engine);
  ~AudioService();
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;

  /// Checks that the running engine declares the audio system (aborts when it does not).
  static void EnsureRunning();

 private:
  Engine& engine_;
  Connection hook_;
};

}  // namespace engine
