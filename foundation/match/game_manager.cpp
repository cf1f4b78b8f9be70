/*
 * Holds the choices of a match (opponent, AI level, stage, next view) and carries them across
 * scene loads. The reset and next-opponent methods store a view in defaultViewIndex, and
 * OnLevelFinishedLoading shows it once the main scene has loaded. The player, npc and
 * arcadeLastEnemy values are row positions in the fighter table, so they compare directly. A draw
 * that finds no fitting row logs an error and keeps the old choice.
 */
#include "foundation/match/game_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/boot/scene_index.h"
#include "foundation/config/config_data_manager.h"

namespace fighter {
namespace {

std::string MatchName(GameMode mode, GameDifficult difficult) {
  return "mode " + std::to_string(static_cast<int>(mode)) + ", difficulty " +
         std::to_string(static_cast<int>(difficult));
}

}  // namespace

void GameManager::Awake() {
  arcadeLastEnemy.clear();
  engine::SceneManager::sceneLoaded().Add(engine::Action<int>::Bind(this, &GameManager::OnLevelFinishedLoading));
  // The match must outlive the scenes it travels between.
  if (transform().parent() == nullptr) engine::GameObject::DontDestroyOnLoad(&gameObject());
}

void GameManager::OnDestroy() {
  // Must bind the same object and method as Awake did, or the scene event would keep a handler to
  // a destroyed manager.
  engine::SceneManager::sceneLoaded().Remove(engine::Action<int>::Bind(this, &GameManager::OnLevelFinishedLoading));
}

void GameManager::Init(engine::Action<> callback) {
  defaultViewIndex = ViewIndex::MenuView;
  engine::SafeInvoke(callback);
}

void GameManager::OnLevelFinishedLoading(int sceneBuildIndex) {
  if (sceneBuildIndex != SceneIndex::MainScene) return;
  ViewSwitchHook::SwitchView(defaultViewIndex, [] {
    if (LoadMainMenu* loading = GlobalGUI::I().loadMainMenu.get()) loading->HideBackground();
  });
}

void GameManager::OnPlay() {
  switch (gameMode) {
    case GameMode::ARCADE:
    case GameMode::SURVIVAL:
      RandomNewEnemy();
      break;
    case GameMode::VERSUS:
      RandomEnemyAI();  // the player chose the opponent
      break;
    // Draws nothing, so npc and enemyAILv keep what they hold.
    case GameMode::TRANING:
      break;
  }
  ViewSwitchHook::SwitchView(ViewIndex::PrepareFightView);
}

void GameManager::RandomNewEnemy() {
  std::vector<int> candidates;
  if (const auto& fighters = ConfigDataManager::configFighter) {
    for (int i = 0; i < fighters->count(); ++i) {
      const bool playable = fighters->records[static_cast<std::size_t>(i)].price_type != CurrencyType::COMMING_SOON;
      const bool beaten = std::find(arcadeLastEnemy.begin(), arcadeLastEnemy.end(), i) != arcadeLastEnemy.end();
      if (playable && i != player && !beaten) candidates.push_back(i);
    }
  }
  if (candidates.empty()) {
    engine::Log::Error("No opponent to choose: no playable fighter besides fighter " + std::to_string(player) +
                       " and the " + std::to_string(arcadeLastEnemy.size()) +
                       " already beaten; the opponent stays fighter " + std::to_string(npc));
  } else {
    // The list is not empty here, so last is at least 0 and the clamp has valid bounds; with three
    // candidates n is 0, 1 or 2.
    const int last = static_cast<int>(candidates.size()) - 1;
    const int n = std::clamp(engine::Random::Range(0, last + 1), 0, last);
    npc = candidates[static_cast<std::size_t>(n)];
  }
  // Runs even when no opponent was found, so the AI level is drawn anew for the one that stays.
  RandomEnemyAI();
}

void GameManager::RandomEnemyAI() {
  const auto& table = ConfigDataManager::configAI;
  const auto rows = table ? table->GetAiLevel(static_cast<int>(gameDifficult)) : std::vector<const ConfigAIRecord*>{};
  if (rows.empty()) {
    engine::Log::Error("No AI row for difficulty " + std::to_string(static_cast<int>(gameDifficult)) +
                       "; the opponent keeps AI level " + std::to_string(enemyAILv));
    return;
  }
  const int n = engine::Random::Range(0, static_cast<int>(rows.size()));
  // Stores the row's id, not n, which counts only within the rows of this difficulty.
  enemyAILv = rows[static_cast<std::size_t>(n)]->id;
}

void GameManager::RandomMap() {
  const auto& maps = ConfigDataManager::configBattleMap;
  if (!maps || maps->records.empty()) {
    engine::Log::Error("No stage to choose; the stage stays " + std::to_string(map));
    return;
  }
  map = engine::Random::Range(0, maps->count());
}

void GameManager::NextEnemy() {
  // Recorded before the draw, so the opponent just met cannot come up again.
  arcadeLastEnemy.push_back(npc);
  RandomNewEnemy();
  RandomMap();
  defaultViewIndex = ViewIndex::PrepareFightView;
}

void GameManager::ResetNewMatch() {
  currentHP = 0;
  // Cleared before the draw, so that earlier opponents are candidates again.
  arcadeLastEnemy.clear();
  RandomNewEnemy();
  RandomMap();
  defaultViewIndex = ViewIndex::PrepareFightView;
}

// Unlike ResetNewMatch, draws nothing: npc, enemyAILv and map carry over into the next match.
void GameManager::ResetVernusMatch() {
  currentHP = 0;
  arcadeLastEnemy.clear();
  defaultViewIndex = ViewIndex::PrepareFightView;
}

void GameManager::ClearToMenu() {
  currentHP = 0;
  totalBonus = 0;
  arcadeLastEnemy.clear();
  defaultViewIndex = ViewIndex::SelectModeView;
}

int GameManager::GetRumaeReward() const {
  const int key = ConfigGameModeRecord::KeyOf(gameMode, gameDifficult);
  const auto& table = ConfigDataManager::configGameMode;
  const ConfigGameModeRecord* row = nullptr;
  // A failed search is logged and then treated like an absent row, so the match pays 0.
  try {
    row = table ? table->GetRecord(key) : nullptr;
  } catch (const TableError& e) {
    engine::Log::Error(std::string("The game-mode table cannot be searched: ") + e.what());
  }
  if (row == nullptr) {
    engine::Log::Error("No game-mode row " + std::to_string(key) + " (" + MatchName(gameMode, gameDifficult) +
                       "); the match pays no reward");
    return 0;
  }
  const int r = row->reward;
  if (gameMode != GameMode::SURVIVAL) return r;
  // NextEnemy adds one entry per opponent, so c is the length of the chain since the last clear.
  // With r = 100, a c of 0, 1, 2, 3 or 4 pays 0, 50, 200, 400 or 600; at c = 1 the integer
  // division rounds 25 down to 12.
  const int c = static_cast<int>(arcadeLastEnemy.size());
  if (c == 0) return 0;
  if (c == 1) return r / 2;
  if (c == 2) return 2 * r;
  return r * (2 * c - 2);
}

}  // namespace fighter
