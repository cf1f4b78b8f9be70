#include "foundation/boot/boot_game_manager.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_settings.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/boot/scene_index.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"

namespace fighter {

void BootGameManager::Start() {
  engine::Application::SetTargetFrameRate(30);
  engine::TweenSettings::Init(/*recycleAllByDefault=*/false, /*useSafeMode=*/true, engine::TweenLogLevel::ErrorsOnly);
  ConfigDataManager& config = ConfigDataManager::I();
  config.StartCoroutine(config.ProgressLoadConfig(engine::Action<>::Bind(this, &BootGameManager::EndInitConfig)));
}

void BootGameManager::EndInitConfig() {
  DataManager::I().LoadSaveGameData();
  OnInitDataDone();
}

void BootGameManager::OnInitDataDone() {
  GameManager::I().Init(engine::Action<>::Bind(this, &BootGameManager::OnGameDataDone));
}

void BootGameManager::OnGameDataDone() { StartCoroutine(InitGame(), "InitGame"); }

engine::Routine BootGameManager::InitGame() {
  co_await engine::WaitForSeconds(0.5f);
  GlobalGUI::I().loadMainMenu->ShowBackground(SceneIndex::MainScene);
}

}  // namespace fighter
