#pragma once
// The audio layer's switchboard: which back end plays, and the per-frame step.
// The null back end is in use until the game asks for another; it never opens
// a device, so headless runs and tests stay silent.

#include "engine/audio/backend.h"

namespace engine::audio {

class NullBackend;

/// Switches to a fresh null back end (stops everything the old one played).
void UseNullBackend();
/// Switches to SDL_mixer on the default output device. When the device cannot
/// be opened, logs why, keeps a null back end and returns false.
bool UseSdlBackend();
/// Back to a fresh null back end, closes any device and forgets cached clips.
void ShutdownAudio();

/// Once per frame: advances playback by `realDeltaTime` (unscaled seconds:
/// sound keeps playing whatever the time scale). AudioService calls it for the engine.
void Update(float realDeltaTime);

/// The back end in use. Never null.
[[nodiscard]] Backend& CurrentBackend();
/// The null back end when it is the one in use, else nullptr. Tests read its record.
[[nodiscard]] NullBackend* NullRecorder();

}  // namespace engine::audio
