#pragma once
// Shared by the benchmarks that start from the main menu: runs the boot
// scene of `engine` until the main scene is in and its loading screen has
// gone, or `maxFrames` frames have passed. Header-only: every bench/*.cpp
// is a program of its own.

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/boot/scene_index.h"

namespace benchsupport {

/// True when the main menu was reached within `maxFrames`.
inline bool BootToMainMenu(engine::Engine& engine, std::uint64_t maxFrames = 600) {
  engine::SceneManager::LoadScene(fighter::SceneIndex::BootScene);
  while (engine.time().frameCount < maxFrames) {
    engine.Step();
    if (engine::SceneManager::activeSceneIndex() == fighter::SceneIndex::MainScene &&
        !fighter::GlobalGUI::I().loadMainMenu->gameObject().activeSelf()) {
      return true;
    }
  }
  return false;
}

}  // namespace benchsupport
