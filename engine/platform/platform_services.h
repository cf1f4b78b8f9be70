#pragma once
// Plugs the platform services into an engine's frame: web replies are
// delivered at the start of every frame, and requests in flight at quit get
// their grace second.

namespace engine {

class Engine;

/// Call once after making the engine.
void InstallPlatformServices(Engine& engine);

}  // namespace engine
