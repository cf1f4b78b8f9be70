#include "engine/audio/audio_service.h"

#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"

namespace engine {

AudioService::AudioService(Engine& engine) : engine_(engine) {
  hook_ = engine_.AddHook(FramePhase::Tweens,
                          [this] { audio::Update(static_cast<float>(engine_.time().unscaledDeltaTime)); });
}

AudioService::~AudioService() { engine_.RemoveHook(hook_); }

void AudioService::EnsureRunning() {
  if (Engine::HasCurrent()) Engine::Current().Service<AudioService>();
}

}  // namespace engine
