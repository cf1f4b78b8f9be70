#pragma once
// The computer's fighter, always player 2: FighterControl whose states are
// the shared bodies (battle/states/) driven by the opponent AI instead of
// input (NpcDecider, npc_decider.h), with its own damage, death and level
// rules. The player's state changes reach the AI through AlertAI.
//
//   auto npc = root->AddComponent<NpcControl>(&parts);   // or no parts: its own components
//   root->AddComponent<AIControl>();                     // made by InitFighter when missing
//   npc->match = rules;  npc->_oppenent = player;   // the death rule reads the BattleLink
//   npc->InitFighter(levels);    // AI row chosen, states built, level 0 loaded, NullState current
//   npc->StartFight();           // Idle: the AI starts thinking
//   each frame: npc->Tick();     // not held by the pause flag
//
// Frames of one cycle (frame n, in creation order after the player's fighter):
//   n  the pending delayed change fires if its time is up (into whatever state is current);
//      fix-ups for a state entered since the last cycle (Move keeps its old velocity, a combo
//      step may ask the AI again, a beam left clears the task);
//      current ExcuseState; current CheckNextState = the AI's thinking for that state;
//      every alert cleared: an alert raised before this point is seen by this cycle only
//   a hit between cycles: the hit rules; entering HitNormal or HitHard cancels the AI's plan
//      (the decider's OnHitStateEntered); a Normal or Hard hit taken while blocking runs the
//      block thinking; the win pose records the player's loss (OnWinStateEntered)

#include <functional>
#include <optional>
#include <vector>

#include "battle/ai/ai_control.h"
#include "battle/npc/npc_ai_body.h"
#include "battle/npc/npc_decider.h"
#include "battle/states/fighter_control.h"

namespace fighter {

class NpcControl : public FighterControl {
 public:
  /// Without parts the fighter drives its own components.
  explicit NpcControl(FighterParts* parts = nullptr);
  ~NpcControl() override;

  // ---- parts and data
  engine::Ref<AIControl> aiControl;
  int currentAtkIndex = 0;  ///< written by SetAtkIndex; nothing reads it
  /// A row to use instead of the table look-up of the match's AI level (tools and tests).
  std::optional<ConfigAIRecord> aiRow;

  /// The AI's side of the states, with the computer's per-state memory.
  [[nodiscard]] NpcDecider& decider() { return decider_; }
  [[nodiscard]] const NpcDecider& decider() const { return decider_; }

  // ---- BaseCharacter overrides
  void InitFighter(std::vector<CharacterInfo> lvPowerInfo) override;
  void OnGetHit(const HitData& hit, engine::Vector3 position) override;
  using FighterControl::OnGetHit;
  void OnDead() override;
  void AlertAI(StateID stateID) override;
  void AlertUltimateMove() override;

  // ---- own
  /// Skin, KI (half the maximum) and HP of the current level, then the state data. No boosts.
  void LoadLevelPower();
  /// HP -= dame, x1.3 with the player's power boost (single precision, halves to even); nothing in training.
  void OnGetDame(int dame) override;
  /// KI exactly at maxKI.
  [[nodiscard]] bool IsMaxKi() const { return KI() == maxKI; }
  void SetAtkIndex(int index) { currentAtkIndex = index; }
  /// Extends the block to at least `time` seconds; never shortens it.
  void SetBlockTime(float time) {
    if (time > decider_.blockTime) decider_.blockTime = time;
  }
  /// The per-frame cycle (see the frame table above).
  void Tick();

 protected:
  void Update() override { Tick(); }

 private:
  /// Fix-ups for a state entered since the last cycle.
  void OnCycleStart();

  NpcDecider decider_;
  std::unique_ptr<AIBody> body_;
  const BasicState* lastCycleState_ = nullptr;
};

/// The x1.3 rule of the power boost: single precision, rounded to nearest, halves to even.
[[nodiscard]] int BoostedDamage(int dame, bool boostPower);

}  // namespace fighter
