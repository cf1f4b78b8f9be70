#pragma once
// How the HUD and the pause view reach the battle manager before it exists
// in this tree: the battle manager installs these when its scene starts and
// clears them when it goes. Each call is logged and skipped while nothing is
// installed, so the HUD runs on its own in tests and in the stand-in battle.

#include <functional>

namespace fighter {

struct BattleManagerLink {
  static inline std::function<void()> onPause;            ///< both fighters pause
  static inline std::function<void()> onResume;           ///< both fighters resume
  static inline std::function<void()> createNewNpcEnemy;  ///< next survival opponent
  static inline std::function<void()> backToMenu;         ///< leave the battle for the main menu

  static void OnPause();
  static void OnResume();
  static void CreateNewNpcEnemy();
  static void BackToMenu();
  /// Forgets every installed operation.
  static void Clear();
};

}  // namespace fighter
