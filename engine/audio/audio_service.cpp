#include "engine/audio/audio_service.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"

namespace engine {

AudioService::AudioService(Engine& engine) : engine_(engine) {
  if (engine_.settings().audio == AudioOutput::Device) {
    audio::UseSdlBackend();  // logs and keeps the null back end when no device opens
  } else {
    audio::UseNullBackend();
  }
  hook_ = engine_.AddHook(FramePhase::Audio,
                          [this] { audio::Update(static_cast<float>(engine_.time().unscaledDeltaTime)); });
}

// The back end and the clip cache are run state: the next engine starts silent and empty.
AudioService::~AudioService() { audio::ShutdownAudio(); }

void AudioService::EnsureRunning() {
  if (Engine::HasCurrent()) (void)Engine::Current().Service<AudioService>();
}

}  // namespace engine
