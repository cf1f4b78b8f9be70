#pragma once
// The player's fighter: FighterControl driven by touch input. Built by the
// battle manager through the PlayerFighter component (player_fighter.h),
// which gives it the scene's parts; tests build it on a recording double.
//
//   auto player = root->AddComponent<PlayerControl>(&parts);   // or no parts: its own components
//   player.match = rules;  player._oppenent = npc;  player.hub = panel;
//   player.InitFighter(levels);        // states built, level 0 loaded, NullState current
//   player.StartFight();               // Idle; the opponent hears IdleStateID
//   each frame: player.Tick();         // input, ExcuseState, CheckNextState (nothing while paused)
//
// Frames of a frame step (frame n):
//   n   UpdateInput (the snapshot), current ExcuseState, current CheckNextState -> maybe ChangeState:
//       old ExitState, new EnterState, opponent AlertAI(new id) at once
//   n+1 the new state's first ExcuseState

#include <vector>

#include "battle/input/input_manager.h"
#include "battle/player/player_decider.h"
#include "battle/states/fighter_control.h"

namespace fighter {

class PlayerControl : public FighterControl {
 public:
  /// Without parts the fighter drives its own components (scene_fighter_parts.h).
  explicit PlayerControl(FighterParts* parts = nullptr);
  ~PlayerControl() override;

  InputManager inputCtr;

  // ---- BaseCharacter overrides
  void InitFighter(std::vector<CharacterInfo> lvPowerInfo) override;
  void OnDead() override;

  // ---- own
  /// Skin, KI and HP of the current level with the match boosts and the survival carry, then the state data.
  void LoadLevelPower();
  /// HP -= dame (x1.2 truncated at HELL); nothing in training.
  void OnGetDame(int dame) override;
  /// The per-frame cycle: nothing while paused; else the input snapshot, then Step.
  void Tick();
  /// The current state's ExcuseState, then CheckNextState, on the snapshot as it stands.
  void Step() { RunStateCycle(); }

 protected:
  void Update() override { Tick(); }

 private:
  PlayerDecider decider_;
};

}  // namespace fighter
