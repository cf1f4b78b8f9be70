#include "game/boot_outcome.h"

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "foundation/boot/scene_index.h"
#include "game/frame_loop.h"

namespace fighter {

int CheckMainMenuReached(const CommandLine& options, int status) {
  if (!options.headless || status != kRunOk) return status;
  // The main scene is loaded only by the boot, once every table and the save are in.
  if (engine::SceneManager::activeSceneIndex() != SceneIndex::BootScene) return status;
  engine::Log::Error("The run ended on the boot screen: the main menu was never reached");
  return kRunFailed;
}

}  // namespace fighter
