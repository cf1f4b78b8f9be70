// A whole fight frame: the battle scene as the game loads it (stage, both
// fighters with their states, the AI, effects and skills from the pool, the
// camera, the HUD), the scripted player of the fight tests against the AI.
// Logic only (null video), and drawn by SDL's software renderer at 1280x720.
// A fight that ends is replaced by a fresh battle outside the timing.
// The soak runs 200 fights headless and reports peak memory and its growth.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "battle/manager/in_game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_service.h"
#include "engine/render/image_store.h"
#include "engine/render/render_service.h"
#include "engine/render/sdl_device.h"
#include "foundation/boot/scene_index.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/config/table_loader.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"
#include "game/engine_factory.h"
#include "tests/battle/manager/fight_script.h"

namespace {

long ResidentKiB() {
  long pages = 0;
  long resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class FightRun {
 public:
  explicit FightRun(bool draw) {
    engine::Log::SetEcho(false);
    data_ = std::filesystem::temp_directory_path() / ("battle_frame_bench_" + std::to_string(::getpid()));
    engine::EngineSettings settings;
    settings.headless = true;
    settings.fixedDeltaTime = 1.0 / 30.0;
    settings.persistentDataPath = data_;
    settings.seed = 20240506;
    engine_ = fighter::MakeGameEngine(settings);
    if (draw) engine::RenderService::Current().SetDevice(engine::render::SdlDevice::OpenOffscreen({}));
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

  [[nodiscard]] bool ok() const { return fighter::InGameManager::I().playerP1() != nullptr; }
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
    engine::InputService::Current().SetScript(fighter::testing::FightScript(engine::Time::frameCount() + 1, 600));
    ++fights_;
  }

  void Frame() { engine_->Step(); }

 private:
  std::filesystem::path data_;
  std::unique_ptr<engine::Engine> engine_;
  int fights_ = 0;
};

void RunFrames(benchmark::State& state, bool draw) {
  FightRun run(draw);
  if (!run.ok()) state.SkipWithError("the battle was not built");
  for (auto _ : state) {
    run.Frame();
    if (run.fightOver()) {
      state.PauseTiming();
      run.NewFight();
      state.ResumeTiming();
    }
  }
  state.counters["fights"] = run.fights();
}

void BM_BattleFightFrameLogic(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_BattleFightFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_BattleFightFrameDrawn1280x720(benchmark::State& state) { RunFrames(state, true); }
BENCHMARK(BM_BattleFightFrameDrawn1280x720)->Unit(benchmark::kMillisecond);

// 200 fights to their end (or 120 s each), headless: peak memory and the growth after the first 20.
void BM_BattleSoak200Fights(benchmark::State& state) {
  for (auto _ : state) {
    FightRun run(false);
    long afterWarmUp = 0;
    long frames = 0;
    for (int fight = 0; fight < 200; ++fight) {
      for (int f = 0; f < 120 * 30 && !run.fightOver(); ++f, ++frames) run.Frame();
      if (fight == 19) afterWarmUp = ResidentKiB();
      run.NewFight();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["growth_after_20_KiB"] = static_cast<double>(ResidentKiB() - afterWarmUp);
    state.counters["frames"] = static_cast<double>(frames);
  }
}
BENCHMARK(BM_BattleSoak200Fights)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
