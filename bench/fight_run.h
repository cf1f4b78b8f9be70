#pragma once
// The battle scene as the game loads it, run headless by the benchmarks: the
// scripted player of the fight tests against the AI, a fresh battle on demand.
// Drawn frames go where drawn_output.h says.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/manager/in_game_manager.h"
#include "drawn_output.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_service.h"
#include "engine/render/image_store.h"
#include "foundation/boot/scene_index.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/config/table_loader.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"
#include "tests/battle/manager/fight_script.h"

namespace fighter::bench {

class FightRun {
 public:
  /// A headless engine in a fresh data folder; `draw` draws its frames on the window's own device.
  explicit FightRun(bool draw) : FightRun(draw ? FightOutput::Window : FightOutput::Logic) {}
  explicit FightRun(FightOutput output) {
    engine::Log::SetEcho(false);
    data_ = std::filesystem::temp_directory_path() / ("battle_frame_bench_" + std::to_string(::getpid()));
    engine::EngineSettings settings;
    settings.headless = true;
    settings.fixedDeltaTime = 1.0 / 30.0;
    settings.persistentDataPath = data_;
    settings.seed = 20240506;
    engine_ = fighter::MakeGameEngine(settings);
    if (OpenOutput(output) == nullptr && output != FightOutput::Logic) return;
    NewFight();
  }
  ~FightRun() {
    engine_.reset();
    engine::render::ImageStore::Shared().Clear();
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
  }
  FightRun(const FightRun&) = delete;
  FightRun& operator=(const FightRun&) = delete;

  [[nodiscard]] bool ok() const { return fights_ > 0 && fighter::InGameManager::I().playerP1() != nullptr; }
  [[nodiscard]] bool fightOver() const { return fighter::InGameManager::I().fightOver(); }
  [[nodiscard]] int fights() const { return fights_; }

  /// A fresh battle past its opening, the scripted player at work.
  void NewFight() {
    using fighter::ConfigDataManager;
    if (!ConfigDataManager::configFighter) {
      ConfigDataManager::configFighter = fighter::LoadTable<fighter::ConfigFighter>(ConfigDataManager::kFighterPath);
      ConfigDataManager::configBattleMap =
          fighter::LoadTable<fighter::ConfigBattleMap>(ConfigDataManager::kBattleMapPath);
      ConfigDataManager::configAI = fighter::LoadTable<fighter::ConfigAI>(ConfigDataManager::kAIPath);
    }
    fighter::GameManager& match = fighter::GameManager::I();
    match.gameMode = fighter::GameMode::ARCADE;
    match.player = 0;
    match.npc = 1 + fights_ % 4;
    match.map = fights_ % 3;
    fighter::DataManager::I().saveData.gameDifficult = fighter::GameDifficult::HARD;
    match.gameDifficult = fighter::GameDifficult::HARD;
    match.RandomEnemyAI();
    engine::SceneManager::LoadScene(fighter::SceneIndex::Battle);
    for (int i = 0; i < 110; ++i) engine_->Step();  // the opening
    engine::Engine::Current().Service<engine::InputService>().SetScript(
        fighter::testing::FightScript(engine::Time::frameCount() + 1, 600));
    ++fights_;
  }

  void Frame() { engine_->Step(); }

  /// Steps the current fight to its end, at most `maxFrames`; returns the frames stepped.
  long FinishFight(long maxFrames) {
    long frames = 0;
    for (; frames < maxFrames && !fightOver(); ++frames) Frame();
    return frames;
  }

 private:
  std::filesystem::path data_;
  std::unique_ptr<engine::Engine> engine_;
  int fights_ = 0;
};

}  // namespace fighter::bench
