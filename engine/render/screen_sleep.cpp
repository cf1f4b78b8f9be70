/*
 * Keeps the screen timeout in the current engine's state and mirrors it to SDL's screen saver once
 * SDL video is up. With no current engine, setting does nothing and reading gives SystemSetting.
 */
#include "engine/render/screen_sleep.h"

#include <SDL.h>

#include "engine/core/engine.h"

namespace engine {
namespace {

struct ScreenSleepState {
  explicit ScreenSleepState(Engine& /*engine*/) {}
  int timeout = ScreenSleep::SystemSetting;
};

}  // namespace

void ScreenSleep::SetTimeout(int timeout) {
  if (!Engine::HasCurrent()) return;
  Engine::Current().State<ScreenSleepState>().timeout = timeout;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (timeout == NeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

int ScreenSleep::timeout() {
  return Engine::HasCurrent() ? Engine::Current().State<ScreenSleepState>().timeout : SystemSetting;
}

}  // namespace engine
