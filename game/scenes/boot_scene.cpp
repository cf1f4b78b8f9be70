/*
 * Registers the boot scene and builds its objects: the global GUI with its loading screens, the
 * audio manager, and the boot and shop managers.
 */
#include "game/scenes/game_scenes.h"

#include "engine/core/scene_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_tables.h"
#include "foundation/boot/boot_game_manager.h"
#include "foundation/boot/global_data.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_battle.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/boot/scene_index.h"
#include "game/scenes/loading_screen_builder.h"
#include "game/ui/load_ui_view_builder.h"
#include "menus/startup/shop_manager.h"

namespace fighter {
namespace {

void BuildBootScene() {
  auto gui = engine::GameObject::Create("GlobalGUI");
  gui->AddComponent<GlobalData>();
  auto globalGui = gui->AddComponent<GlobalGUI>();
  // Both battle and menu loading screens come back inactive and share sorting order 1000.
  // GlobalGUI holds them so that other code, such as StandInOpening, can reach them through its
  // instance.
  globalGui->loadMainMenu = BuildLoadingScreen<LoadMainMenu>(gui->transform(), "LoadMainMenu", "LOADING", 1000);
  globalGui->loadBattle = BuildLoadingScreen<LoadBattle>(gui->transform(), "LoadBattle", "GET READY", 1000);
  globalGui->loadUIView = BuildLoadUIView(gui->transform());

  auto audio = BuildAudioManager();
  audio->gameObject().AddComponent<GlobalData>();

  // Created after the GUI and the audio manager, so both already exist when this component is
  // added.
  engine::GameObject::Create("BootGameManager")->AddComponent<BootGameManager>();
  engine::GameObject::Create("ShopManager")->AddComponent<ShopManager>();
}

}  // namespace

void RegisterBootScene() { engine::SceneManager::RegisterScene(SceneIndex::BootScene, "Boot", BuildBootScene); }

}  // namespace fighter
