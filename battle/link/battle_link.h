#pragma once
// What the battle's parts reach beyond themselves: the battle manager (the
// HUD and the pause view ask it to pause, resume, bring the next survival
// opponent, leave for the menu), the match (the computer's death rule asks
// whether a survival chain is complete) and the ads (the end of a fight gives
// an interstitial its chance).
//
// One record per engine run, in the engine's per-run state: a fresh engine
// starts with an empty link, so no test restores one by hand. Who fills what:
//   the battle manager   onPause, onResume, createNewNpcEnemy, backToMenu, showNewEnemy
//                        (in its Awake; ForgetBattleManager in its OnDestroy)
//   the battle scene     actionInter (game/scenes/battle_scene.cpp: the ads manager)
//   tests                whatever they script
// Every operation may be empty; the calls below say what happens then.
//
//   BattleLink& link = engine::Engine::Current().State<BattleLink>();
//   link.onPause = [this] { OnPause(); };
//   link.OnPause();   // logged and skipped while nothing is installed

#include <functional>
#include <string>

#include "engine/core/event.h"

namespace engine {
class Engine;
}

namespace fighter {

struct BattleLink {
  using InterstitialRequest = std::function<void(const std::string& eventName, engine::Action<bool> callback)>;

  explicit BattleLink(engine::Engine& /*engine*/) {}

  // ---- the battle manager
  std::function<void()> onPause;            ///< both fighters pause
  std::function<void()> onResume;           ///< both fighters resume
  std::function<void()> createNewNpcEnemy;  ///< next survival opponent
  std::function<void()> backToMenu;         ///< leave the battle for the main menu
  std::function<void()> showNewEnemy;       ///< the computer fell in a survival chain that goes on

  // ---- the match
  /// GameManager.CheckEndSurvivalMode (empty: read from GameManager when it exists).
  std::function<bool()> checkEndSurvivalMode;

  // ---- the ads
  /// The ads manager's ActionInter (empty: no ad, the callback hears false at once).
  InterstitialRequest actionInter;

  // ---- calls (each logged and skipped while its operation is empty)
  void OnPause() const;
  void OnResume() const;
  void CreateNewNpcEnemy() const;
  void BackToMenu() const;
  /// Asks for the interstitial of `eventName`; `callback` hears whether one was shown.
  void ActionInter(const std::string& eventName, const engine::Action<bool>& callback) const;

  /// Empties the battle manager's operations (the ads and the match stay).
  void ForgetBattleManager();
};

}  // namespace fighter
