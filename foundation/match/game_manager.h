#pragma once
// The match set-up: carries one match from the menus into the battle and
// back (mode, difficulty, both fighters, stage, the opponent's AI level,
// boosters, the chain of opponents beaten in survival, and the view the main
// scene opens with), and computes the ruma reward of a finished match.
// Its object survives scene changes.

#include <vector>

#include "engine/core/event.h"
#include "foundation/framework/singleton_mono.h"
#include "foundation/match/game_mode.h"
#include "foundation/match/view_switch_hook.h"

namespace fighter {

class GameManager : public SingletonMono<GameManager> {
 public:
  // ---- the match
  int player = 0;     ///< fighter index (row of the fighter table) of the player's fighter
  int npc = 0;        ///< fighter index of the opponent
  int map = 0;        ///< stage index (row of the stage table)
  int currentHP = 0;  ///< the player's HP carried between survival fights; 0 means full
  bool isWin = false;
  bool isPrefectWin = false;  ///< nothing sets it
  int totalBonus = 0;
  GameMode gameMode = GameMode::ARCADE;
  GameDifficult gameDifficult = GameDifficult::EASY;
  ViewIndex defaultViewIndex = ViewIndex::EmptyView;  ///< first view of the main scene
  bool BoostPower = false;
  bool BoostHp = false;
  bool BoostKi = false;

  // ---- start-up and scenes
  /// defaultViewIndex = MenuView, then `callback` (may be absent).
  void Init(engine::Action<> callback);
  /// On the main scene only: switches to defaultViewIndex, then hides the main loading screen.
  void OnLevelFinishedLoading(int sceneBuildIndex);

  // ---- match operations
  /// Arcade, survival: new opponent and AI level; versus: new AI level; training: nothing.
  /// Then the pre-fight view.
  void OnPlay();
  /// A random opponent among the playable fighters that are neither the player's nor beaten in this chain.
  void RandomNewEnemy();
  /// A random AI row of the match difficulty.
  void RandomEnemyAI();
  [[nodiscard]] int GetEnemyAILevel() const { return enemyAILv; }
  /// True when the survival chain holds exactly four beaten opponents (the fifth is being fought).
  [[nodiscard]] bool CheckEndSurvivalMode() const { return arcadeLastEnemy.size() == 4; }
  void RandomMap();
  void PlayerWin() {}
  void PlayerLose() {}
  /// Survival: the opponent just beaten joins the chain; a new opponent and stage follow.
  void NextEnemy();
  /// Replay of any match but versus: fresh chain, opponent and stage.
  void ResetNewMatch();
  /// Replay of a versus match: same fighters and stage.
  void ResetVernusMatch();
  /// Back to the menus: the mode choice opens next.
  void ClearToMenu();
  /// Ruma paid for the match; in survival it grows with the opponents beaten. 0 without a game-mode row.
  [[nodiscard]] int GetRumaeReward() const;

  /// The opponents beaten in the current survival chain, in order.
  [[nodiscard]] const std::vector<int>& GetArcadeLastEnemy() const { return arcadeLastEnemy; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int enemyAILv = 0;                 ///< id of the opponent's AI row
  std::vector<int> arcadeLastEnemy;  ///< fighter indexes beaten in this survival chain
};

}  // namespace fighter
