#include "engine/platform/platform_services.h"

#include "engine/core/engine.h"
#include "engine/platform/web_request.h"

namespace engine {

void InstallPlatformServices(Engine& engine) {
  engine.AddHook(FramePhase::Input, [] { WebClient::Poll(); });
  engine.AddHook(FramePhase::Quit, [] { WebClient::Shutdown(); });
}

}  // namespace engine
