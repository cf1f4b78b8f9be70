#pragma once
// Plugs the audio layer into the running engine's frame: playback advances
// once per frame in the tween phase, by the frame's real time.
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
