#pragma once
// Plugs the audio layer into the running engine's frame: fades and playback
// advance once per frame in the tween phase, with the frame's own times.
// Made on first use by every AudioSource; the game may make it sooner.

namespace engine {

class Engine;

class AudioService {
 public:
  explicit AudioService(Engine& engine);
  ~AudioService();
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;

  /// Makes the service on the running engine if it has none yet.
  static void EnsureRunning();

 private:
  Engine& engine_;
  int hook_ = 0;
};

}  // namespace engine
