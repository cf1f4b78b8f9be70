#include "engine/platform/platform_services.h"

#include "engine/core/engine.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/open_url.h"
#include "engine/platform/web_request.h"

namespace engine {

SettingsSystem::SettingsSystem(Engine& engine) {
  const auto& file = engine.settings().settingsFile;
  loaded_ = file.empty() ? AppSettings::LoadDefault() : AppSettings::LoadFrom(file);
}

WebSystem::WebSystem(Engine& engine)
    : poll_(engine.AddHook(FramePhase::Input, [] { WebClient::Poll(); })),
      quit_(engine.AddHook(FramePhase::Quit, [] { WebClient::Shutdown(); })) {}

WebSystem::~WebSystem() {
  // The quit hook already gave requests their grace; whatever is left ends with the run.
  WebClient::Shutdown(0.0);
  UrlOpener::ClearRequests();
}

}  // namespace engine
