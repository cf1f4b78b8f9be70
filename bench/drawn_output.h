#pragma once
// Where a benchmark's frames go. Drawn frames go to the window's own device,
// as the game opens it, on SDL's offscreen video driver unless a display is
// asked for: the path players get. The offscreen device (the one headless
// screenshots use) is there to compare against.

#include <SDL.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_device.h"
#include "game/engine_factory.h"

namespace fighter::bench {

enum class FightOutput {
  Logic,      ///< nothing drawn, as a headless run
  Offscreen,  ///< the offscreen device at 1280x720
  Window,     ///< the window's device, as the game opens it, on SDL's offscreen video driver
};

/// Points the current engine's drawing at `output`: the device it draws with, or nullptr when it
/// draws nothing or the window could not be opened.
inline engine::render::SdlDevice* OpenOutput(FightOutput output) {
  auto& render = engine::Engine::Current().Service<engine::RenderService>();
  switch (output) {
    case FightOutput::Logic:
      render.SetDrawEveryFrame(false);
      return nullptr;
    case FightOutput::Offscreen: {
      auto device = engine::render::SdlDevice::OpenOffscreen({});
      engine::render::SdlDevice* opened = device.get();
      render.SetDevice(std::move(device));
      return opened;
    }
    case FightOutput::Window: {
      // A display, when one is asked for, is the caller's; else SDL's own without one.
      if (std::getenv("SDL_VIDEODRIVER") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
      bool opened = false;
      engine::render::SdlDevice* window = fighter::OpenRenderDevice(fighter::VideoOutput::Window, render, opened);
      return opened ? window : nullptr;
    }
  }
  return nullptr;
}

}  // namespace fighter::bench
