#pragma once
// What the player's and the computer's fighters share beyond FighterCore:
// the parts they drive, the opponent, every state object (bodies written
// once, battle/states/), the facing and direction helpers, loading and
// raising power levels, and both halves of a hit (battle/hits/hit_rules.cpp).
// PlayerControl and NpcControl add their decider, their per-frame step and
// the rules where the sides differ (the damage rule, death, the haptics).
//
// Where the sides differ in settings (name prefix, trail order, alerts, haptics,
// the push button, the HP boost) a FighterSide says so (fighter_side.h). A side
// is built like PlayerControl (battle/player/player_control.cpp):
//   class NpcControl : public FighterControl {            // FighterControl(parts, ComputerSide())
//     InitFighter: BeginInit(levels), MakeFighter(), BuildStates(aiDecider), its LoadLevelPower
//     OnGetDame (its damage rule), OnDead (its death routing)
//   };  the AI decider implements StateDecider.
//
// Frames of a hit on this fighter (a melee blow of the opponent, frame f):
//   f  opponent's ATK_COLLIDER touches the hurtbox: the opponent's hitOpponent (spark, sound,
//      its own state told), then this OnGetHit: block / counter / damage and the hit state entered
//   f+1 the hit state's first ExcuseState (knock-back), CheckNextState (stun over -> Idle)

#include <memory>
#include <vector>

#include "battle/fighter/base_character.h"
#include "battle/states/fighter_parts.h"
#include "battle/states/fighter_side.h"
#include "battle/states/scene_fighter_parts.h"
#include "battle/states/state_decider.h"
#include "engine/physics/layer_mask.h"
#include "foundation/match/game_mode.h"

namespace fighter {

class IdleState;
class MoveState;
class AtkComboState;
class DashState;
class BlockState;
class CounterState;
class ChargeEnergyState;
class NormalMoveState;
class UltimateMoveState;
class SuperMoveState;
class HitNormalState;
class HitHardState;
class DeadState;
class WinState;

/// The match values a fighter reads (from GameManager and the saved difficulty in a fight).
struct MatchRules {
  GameMode gameMode = GameMode::ARCADE;
  GameDifficult difficulty = GameDifficult::EASY;
  bool BoostHp = false;
  bool BoostKi = false;
  bool BoostPower = false;
  int currentHP = 0;  ///< survival carry; below 1 means none
};

/// Re-triggers `state` with a parameter of kind Param made from `args`.
template <class Param, class... Args>
void ReloadWith(BasicState* state, Args... args) {
  const Param param(args...);
  state->ReloadState(&param);
}

class FighterControl : public BaseCharacter {
 public:
  /// `parts` may be null: the fighter then makes scene parts over its components when it awakes.
  FighterControl(FighterParts* parts, const FighterSide& side);
  ~FighterControl() override;

  // ---- parts
  [[nodiscard]] FighterParts& parts() const { return *parts_; }
  /// What scene parts reach beyond the fighter (effects, camera shake, HUD, the battle's end);
  /// the battle manager fills them once the fighter is instantiated. Empty hooks do nothing.
  SceneFighterHooks sceneHooks;
  /// The other fighter (BaseCharacter::_oppenent) as a FighterControl, or nullptr.
  [[nodiscard]] FighterControl* opponentControl() const;
  MatchRules match;
  /// How this side differs from the other (fighter_side.h).
  [[nodiscard]] const FighterSide& side() const { return side_; }

  // ---- the states (built by BuildStates, owned here)
  IdleState* idleState = nullptr;
  MoveState* moveState = nullptr;
  AtkComboState* atkComboState[6] = {};  ///< slots 0..3 hold the combo steps; 4 and 5 stay empty
  DashState* dashState = nullptr;
  BlockState* blockState = nullptr;
  CounterState* counterState = nullptr;
  ChargeEnergyState* chargeEnergyState = nullptr;
  NormalMoveState* normalMoveState = nullptr;
  UltimateMoveState* ultimateMoveState = nullptr;
  SuperMoveState* superMoveState = nullptr;
  HitNormalState* hitNormalState = nullptr;
  HitHardState* hitHardState = nullptr;
  DeadState* deadState = nullptr;
  WinState* winState = nullptr;

  // ---- facing and directions
  /// Turns towards the opponent; tilts towards it only in the air.
  void UpdateFacingEnemy();
  /// Turns and always tilts towards the opponent; isFacingRight unchanged.
  void ForceFacingEnemy();
  /// Body right vector = world +x, scale unchanged.
  void StopFacingEnemy();
  /// Ground: the root's right, negated when facing left; air: unit vector to the opponent.
  [[nodiscard]] engine::Vector3 GetAtkDirection() const;
  /// Unit vector from this fighter to the opponent (zero when none or on top of it).
  [[nodiscard]] engine::Vector3 GetOpDirection() const;
  [[nodiscard]] engine::Vector3 CalculatorSpawnPosition(engine::Vector3 offset) {
    return parts_->CalculatorSpawnPosition(offset);
  }
  void ChangeAnimationController(std::string_view skin) { parts_->ChangeSkin(skin); }
  void RecoveryKI() { SetKI(KI() + 5.0f); }

  // ---- power levels
  /// LoadData on every state that has data, then every hit spark registered (1 preloaded, limit 10).
  void LoadStateData();
  /// One level up (after the charge took its KI cost); at the last level nothing changes.
  virtual void PowerUpLevel();

  // ---- hits (battle/hits/hit_rules.cpp)
  void hitOpponent(engine::Vector3 position) override;
  void OnGetHit(const HitData& hit, engine::Vector3 position) override;
  /// A hit that may be missing: none is logged and changes nothing.
  void OnGetHit(const HitData* hit, engine::Vector3 position);
  void OnGetNormalHit(const HitData& hit, engine::Vector3 position);
  void OnGetHardHit(const HitData& hit, engine::Vector3 position);
  void OnGetBrokenHit(const HitData& hit, engine::Vector3 position);
  /// The damage rule of the side.
  virtual void OnGetDame(int dame) = 0;
  /// Looks `index` up; logs (naming the index and `use`) when it is missing.
  [[nodiscard]] const HitData* FindHitChecked(HitDataIndexName index, std::string_view use) const;

  // ---- the per-frame step of the state machine, for both sides
  [[nodiscard]] bool IsIn(const BasicState* state) const { return currentState == state; }
  [[nodiscard]] bool IsInCombo() const;
  [[nodiscard]] int trailSortingOrder() const { return side_.trailSortingOrder; }

  // ---- BaseCharacter operations both sides do alike
  /// Idle, the body size reset.
  void StartFight() override;
  void OnWin() override;
  void PlayAnimation(std::string_view animName) override { parts_->Play(animName); }
  void PlaySound(SoundIndex index) override { parts_->PlaySound(index); }
  void OnPause() override;
  void OnResume() override;

 protected:
  /// The first steps of InitFighter on both sides: training from the match, the levels taken,
  /// level 0 current.
  void BeginInit(std::vector<CharacterInfo> lvPowerInfo);
  /// Finds the parts on the fighter's object: names it the side's prefix + the fighter's name, takes
  /// "BODY" and makes its empty child, the sound bank (initialised with the level's sounds), the
  /// animator and the mover; "SPRITE" gets scale 15 and "BODY" unit scale with its mirroring.
  /// Parts missing from the object (a test on recorded parts) stay none.
  void MakeFighter();
  /// Builds every state in the order of the fighter's state list, driven by `decider`.
  void BuildStates(StateDecider& decider);
  /// HP factor of the level-up rule: 1.5 on a side that takes the match's HP boost, when boosted.
  [[nodiscard]] float PowerUpHpFactor() const { return side_.hpBoost && match.BoostHp ? 1.5f : 1.0f; }
  /// After a hit's reaction: camera shake and (a side with haptics) a light impact.
  void OnHitFeedback();
  void Awake() override;

 private:
  /// The three-step victim rule shared by the hit types.
  void ApplyHit(const HitData& hit, engine::Vector3 position, bool guardable, bool hard);

  FighterParts* parts_;
  std::unique_ptr<FighterParts> ownedParts_;  // scene parts made in Awake
  FighterSide side_;
  std::vector<std::unique_ptr<BasicState>> owned_;
  // opponentControl()'s cast, kept while _oppenent still names the same object (same control block).
  mutable std::weak_ptr<BaseCharacter> castFrom_;
  mutable FighterControl* castOpponent_ = nullptr;
};

}  // namespace fighter
