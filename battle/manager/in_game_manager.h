#pragma once
// The battle scene's manager: builds the stage and both fighters from the
// match set-up, runs the opening, forwards pause and resume, revives the
// player, brings in the next survival opponent, ends the fight once and
// leaves for the main scene.
//
// Timeline from the scene's start (scaled game time, so a pause holds it):
//   Awake  the "InGameEffect" pool (the scene's, else a new "InGameEffectPool"); isMute;
//          the BattleLink filled; vibration cancelled whenever the window loses focus
//   Start  InitBattle (a refused match: logged, back to the menu); the opening starts;
//          "PLAY_BATTLE", "PLAY_BATTLE_MODE", "PLAY_IA_MODE" reported
//   0.0 s  both fighters "Tranform_2_2"
//   0.5 s  battle music; the battle loading screen goes down
//   1.5 s  ReadyFX; both "Tranform_2_2" again
//   2.7 s  FightFX
//   3.5 s  the pause button; StartFight on the player, then the computer
//
// End of a fight: the first death ends it. Both fighters stop taking hits at
// once (skills and blows in flight are dropped), BattleEnd and the HUD's
// ActEndFight run once; only Reborn opens the fight again.
//
// Survival, next opponent (SpawmNewNpc, started by CreateNewNpcEnemy):
//   +1 frame  new computer fighter 30 units above the old one, linked to the player
//   +2 frames TELEPORT sound and "Tranform_2_2"
//   +3 s      its StartFight; camera on the player and it
//   +6 s      the old opponent's skills despawned, then its object destroyed
//
//   auto manager = object->AddComponent<InGameManager>();  // in the battle scene, after the HUD and camera

#include "battle/manager/battle_levels.h"
#include "battle/stage/map_info.h"
#include "battle/states/fighter_control.h"
#include "engine/core/connection.h"
#include "engine/core/routine.h"
#include "engine/pool/spawn_pool.h"
#include "foundation/framework/singleton_mono.h"

namespace fighter {

class InGameManager : public SingletonMono<InGameManager> {
 public:
  static inline int sMaxReborn = 3;
  static constexpr float kOpeningSeconds = 3.5f;
  static constexpr float kSurvivalDropHeight = 30.0f;

  bool isMute = false;
  int RebornCounter = 0;

  // ---- building
  /// Stage, both fighters, the links and the camera; false (logged) when the match is refused.
  bool InitBattle();
  bool CreatePlayer();
  bool CreateNPC();

  // ---- the fight
  engine::Routine StartFight();
  /// Revives the player (half HP) and replays the opening; refused after sMaxReborn revivals.
  void Reborn();
  /// NextEnemy of the match, then SpawmNewNpc.
  void CreateNewNpcEnemy();
  engine::Routine SpawmNewNpc();
  /// The match's PlayerWin or PlayerLose, then the HUD's WinFX or LoseFX; once per fight.
  void BattleEnd(bool isWin);
  /// Leaves for the main scene behind its loading screen.
  void ChangeScene();
  void OnPause();
  void OnResume();

  // ---- queries
  [[nodiscard]] FighterControl* playerP1() const { return playerP1_.get(); }
  [[nodiscard]] FighterControl* npcP2() const { return npcP2_.get(); }
  [[nodiscard]] MapInfo* currentMap() const { return currentMap_.get(); }
  [[nodiscard]] engine::SpawnPool* effectPool() const { return effectPool_.get(); }
  /// True from the first death until a revival.
  [[nodiscard]] bool fightOver() const { return fightOver_; }
  /// How many times the end of a fight was asked for (the first one counts; tests read it).
  [[nodiscard]] int endRequests() const { return endRequests_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<FighterControl> CreateFighter(BattleSide side);
  /// A fighter's death asked for the end: runs once per fight.
  void EndFight(bool isPlayerWin);
  /// The computer fell in a survival chain that goes on.
  void OpponentFellInChain();
  /// Despawns every live skill `owner` launched.
  void DespawnSkillsOf(const FighterControl& owner);
  void RefuseMatch(const std::string& why);
  void Link();

  engine::Ref<MapInfo> currentMap_;
  engine::Ref<FighterControl> playerP1_;
  engine::Ref<FighterControl> npcP2_;
  engine::Ref<engine::SpawnPool> effectPool_;
  bool fightOver_ = false;
  bool resultSent_ = false;
  int endRequests_ = 0;
  engine::Connection focus_;
};

}  // namespace fighter
