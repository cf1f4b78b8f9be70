#pragma once
// The battle HUD: both fighters' panels, the ready / fight / knock-out /
// win / lose banners, the pause button, and the routines that end a fight or
// bring in the next survival opponent. All waits are in game time, so they
// stand still while the game is paused.
//
// Timeline of a finished fight, from the death (frame-exact at 1/30 s):
//   0 s  knock-out banner (WinFX/LoseFX), camera on the fallen fighter
//   1 s  the banner grows to full size over 0.2 s
//   3 s  knock-out banner replaced by the win or lose banner; camera on the winner
//   6 s  "Swith name: win|lose" logged, the interstitial chance, then the switch to
//        RewardView whether or not an ad showed
//
// Banner routines (scaling = a 0.2 s tween of the banner's local scale):
//   ReadyFX  scale readyImg to 1, wait 1 s; scale to 0, wait 0.5 s; deactivate it
//   FightFX  activate fightImg at scale 0, scale to 1, wait 1 s; deactivate it
//   WinFX    activate koImg, wait 1 s; scale it to 1, wait 2 s; koImg off, winImg on
//   LoseFX   the same with loseImg

#include <string>

#include "battle/hud/hub.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "foundation/framework/singleton_mono.h"

namespace fighter {

class InGameGUI : public SingletonMono<InGameGUI> {
 public:
  engine::Ref<Hub> p1Hub;
  engine::Ref<Hub> p2Hub;
  engine::Ref<engine::GameObject> readyImg;  ///< active when the battle starts
  engine::Ref<engine::GameObject> fightImg;
  engine::Ref<engine::GameObject> koImg;
  engine::Ref<engine::GameObject> winImg;
  engine::Ref<engine::GameObject> loseImg;
  engine::Ref<engine::GameObject> menuBtn;  ///< the pause button, shown while the fight runs
  engine::Ref<engine::GameObject> pushBtn;  ///< shown during the ultimate move
  /// Set by a fighter's dead state once the fallen body lies on the ground.
  bool startShowDeadOne = false;

  // ---- banners (routines: start them with StartCoroutine on any live component)
  engine::Routine ReadyFX();
  engine::Routine FightFX();
  engine::Routine WinFX();
  engine::Routine LoseFX();
  /// Start the matching routine on this component (for controls bound in the scene).
  void ExcuteReadyFX();
  void ExcuteFightFX();
  void ExcuteWinFX();
  void ExcuteLoseFX();

  // ---- buttons and the result view
  /// The pause button's action: switch to PauseView.
  void OnPause();
  /// Hides the knock-out, win and lose banners.
  void HideAll();

  // ---- end of a fight
  void ActEndFight(bool isPlayerWin);
  engine::Routine ActPlayerWin();
  engine::Routine ActNPCWin();
  /// Waits 3 s, gives an interstitial its chance, then switches to RewardView (back to the
  /// main menu while the scene has no result view).
  engine::Routine swith(std::string name);

  // ---- next survival opponent
  void ActShowNewEnemy();
  engine::Routine ShowNewEnemy();

 private:
  engine::Routine EndFight(bool playerWon);
  static engine::Routine Ready(engine::Ref<engine::GameObject> banner);
  static engine::Routine Fight(engine::Ref<engine::GameObject> banner);
  static engine::Routine KnockOut(engine::Ref<engine::GameObject> ko, engine::Ref<engine::GameObject> result);
};

}  // namespace fighter
