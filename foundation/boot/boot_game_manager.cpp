/*
 * Runs start-up as a chain in which each step leads to the next: Start launches the configuration
 * load, whose callback EndInitConfig loads the save and calls OnInitDataDone, then GameManager's
 * Init calls back OnGameDataDone, which starts InitGame. Meanwhile a log listener gathers errors,
 * and Update puts them on screen until the configuration is done.
 */
#include "foundation/boot/boot_game_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/tween/tween_settings.h"
#include "foundation/boot/boot_message.h"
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
  // Only collected here: the screen changes in Update, never inside someone else's log call.
  logListener_ = engine::Log::AddListener([this](engine::LogLevel level, const std::string& text) {
    if (level == engine::LogLevel::Error) reasons_.push_back(text);
  });
  // The listener is in place before the load begins, so errors from its first step are caught.
  ConfigDataManager& config = ConfigDataManager::I();
  config.StartCoroutine(config.ProgressLoadConfig(engine::Action<>::Bind(this, &BootGameManager::EndInitConfig)));
}

void BootGameManager::Update() {
  // Compares counts, so the text is rebuilt only when a new error has come in.
  if (configDone_ || reasons_.size() == shownReasons_) return;
  shownReasons_ = reasons_.size();
  std::string text;
  // With 8 reasons this gives the first 6 lines, and "..." follows.
  for (std::size_t i = 0; i < reasons_.size() && i < kMaxShownReasons; ++i) text += (i > 0 ? "\n" : "") + reasons_[i];
  if (reasons_.size() > kMaxShownReasons) text += "\n...";
  if (engine::Text* shown = messageTx.get()) {
    shown->text = text;
  } else {
    messageTx = ShowBootMessage(transform(), text);
  }
}

// The listener captures this, so it must not outlive the component.
void BootGameManager::OnDestroy() { StopListening(); }

void BootGameManager::StopListening() { logListener_.Disconnect(); }

void BootGameManager::EndInitConfig() {
  // Makes Update return early from now on, so clearing reasons_ below, which leaves shownReasons_
  // at its old count, does not trigger a redraw.
  configDone_ = true;
  StopListening();
  reasons_.clear();
  // Finds by name the canvas that ShowBootMessage made; there is none if no error was shown.
  if (engine::Transform* message = transform().Find("BootMessage")) engine::GameObject::Destroy(&message->gameObject());
  DataManager::I().LoadSaveGameData();
  OnInitDataDone();
}

void BootGameManager::OnInitDataDone() {
  GameManager::I().Init(engine::Action<>::Bind(this, &BootGameManager::OnGameDataDone));
}

void BootGameManager::OnGameDataDone() { StartCoroutine(InitGame(), "InitGame"); }

engine::Routine BootGameManager::InitGame() {
  co_await engine::WaitForSeconds(0.5f);
  LoadMainMenu* screen = GlobalGUI::I().loadMainMenu.get();
  if (screen == nullptr) {
    engine::Log::Error("Boot: the boot scene has no main-menu loading screen; loading the main scene without one");
    engine::SceneManager::LoadSceneAsync(SceneIndex::MainScene);
    co_return;
  }
  screen->ShowBackground(SceneIndex::MainScene);
}

}  // namespace fighter
