/*
 * Holds the one back end in use, with a second, typed pointer set only while it is a null back
 * end; switches go through Install, which keeps the two in step.
 */
#include "engine/audio/audio_system.h"

#include <memory>

#include "engine/audio/null_backend.h"
#include "engine/audio/sdl_backend.h"
#include "engine/core/log.h"

namespace engine::audio {
namespace {

struct System {
  std::unique_ptr<Backend> backend = std::make_unique<NullBackend>();
  // Must stay declared after `backend`: members initialise in declaration order and this one reads
  // it.
  NullBackend* null = static_cast<NullBackend*>(backend.get());
};

// Never destroyed: sources owned by objects that outlive main's return still
// reach the back end from their destructors.
System& State() {
  static System* system = new System;
  return *system;
}

void Install(std::unique_ptr<Backend> backend, NullBackend* null) {
  System& system = State();
  // Voices are stopped while their back end still exists.
  system.backend->StopAll();
  system.backend = std::move(backend);
  system.null = null;
}

}  // namespace

void UseNullBackend() {
  auto backend = std::make_unique<NullBackend>();
  NullBackend* null = backend.get();
  Install(std::move(backend), null);
}

bool UseSdlBackend() {
  auto backend = std::make_unique<SdlBackend>();
  if (!backend->Open()) {
    Log::Warning("audio: staying silent");
    UseNullBackend();
    return false;
  }
  Install(std::move(backend), nullptr);
  return true;
}

void ShutdownAudio() {
  // Switching first stops every voice before the cached clips are dropped.
  UseNullBackend();
  UnloadClips();
}

void Update(float realDeltaTime) { State().backend->Update(realDeltaTime); }

Backend& CurrentBackend() { return *State().backend; }

NullBackend* NullRecorder() { return State().null; }

}  // namespace engine::audio
