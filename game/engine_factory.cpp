/*
 * Assembles the engine and picks what the frames are drawn on. GameSystems adds one system whose
 * lifetime brackets the game's static state: it registers the content when built and empties the
 * statics when destroyed. OpenRenderDevice reads and bounds the render settings, hands the chosen
 * device to the render service and reports through `ok`, since a null return is normal for the two
 * windowless outputs.
 */
#include "game/engine_factory.h"

#include <algorithm>
#include <iostream>

#include "engine/core/log.h"
#include "engine/platform/app_settings.h"
#include "engine/render/null_device.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_device.h"
#include "engine/systems/default_systems.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/time/date_time_helper.h"
#include "game/game_content.h"
#include "navigation/views/view_manager.h"

namespace fighter {
namespace {

// The game's statics that are run state, reset with the engine that ran them.
class GameRunState {
 public:
  explicit GameRunState(engine::Engine& /*engine*/) { RegisterGameContent(); }
  ~GameRunState() {
    ConfigDataManager::configBattleMap.reset();
    ConfigDataManager::configFighter.reset();
    ConfigDataManager::configAI.reset();
    ConfigDataManager::configGameMode.reset();
    ConfigDataManager::configDailyMission.reset();
    ViewManager::stackView.clear();
    // An empty function sends DateTimeHelper back to the system clock, so a clock set during one
    // run does not reach the next.
    DateTimeHelper::SetClock(nullptr);
  }
  // A copy would run the destructor too and empty the statics while the engine still uses them.
  GameRunState(const GameRunState&) = delete;
  GameRunState& operator=(const GameRunState&) = delete;
};

engine::render::DeviceSettings ReadDeviceSettings() {
  using engine::AppSettings;
  engine::render::DeviceSettings settings;
  // A size outside the range is pulled to its nearest end: a width of 0 becomes 16.
  settings.size.width = std::clamp(AppSettings::GetInt("render", "width", 1280), 16, 7680);
  settings.size.height = std::clamp(AppSettings::GetInt("render", "height", 720), 16, 4320);
  settings.fontPath = AppSettings::GetString("render", "font_path", "");
  settings.title = AppSettings::GetString("game", "product_name", "Fighter");
  return settings;
}

}  // namespace

engine::SystemList GameSystems() {
  engine::SystemList list;
  list.Add<GameRunState>("game");
  return list;
}

std::unique_ptr<engine::Engine> MakeGameEngine(engine::EngineSettings settings) {
  settings.systems = engine::DefaultSystems();
  settings.systems.Append(GameSystems());
  return std::make_unique<engine::Engine>(std::move(settings));
}

engine::render::SdlDevice* OpenRenderDevice(VideoOutput output, engine::RenderService& render, bool& ok) {
  ok = true;
  const auto settings = ReadDeviceSettings();
  switch (output) {
    case VideoOutput::Null:
      render.SetDevice(std::make_unique<engine::render::NullDevice>(settings.size));
      render.SetDrawEveryFrame(false);
      return nullptr;
    case VideoOutput::Offscreen: {
      auto device = engine::render::SdlDevice::OpenOffscreen(settings);
      if (!device) {
        engine::Log::Warning("render: drawing nothing this run (screenshots will fail)");
        // The run goes on without pictures and `ok` stays true; only a window that fails to open
        // clears it.
        render.SetDevice(std::make_unique<engine::render::NullDevice>(settings.size));
      } else {
        render.SetDevice(std::move(device));
      }
      render.SetDrawEveryFrame(false);
      return nullptr;
    }
    case VideoOutput::Window: {
      auto device = engine::render::SdlDevice::OpenWindow(settings);
      if (!device) {
        std::cerr << "fighter: cannot open a window (no display?); run with --headless\n";
        ok = false;
        return nullptr;
      }
      // Taken before the move, which leaves `device` empty. The render service owns the window
      // from here on, so the returned pointer must not be deleted, nor used once that device is
      // gone.
      engine::render::SdlDevice* window = device.get();
      render.SetDevice(std::move(device));
      render.SetDrawEveryFrame(true);
      return window;
    }
  }
  return nullptr;
}

}  // namespace fighter
