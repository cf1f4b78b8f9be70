/*
 * Builds a fighter, keeps its states and answers their questions about the opponent, facing and
 * power level. Setup has a fixed order: BeginInit stores the levels, MakeFighter reads the current
 * one, BuildStates creates the states, and only then can LoadStateData hand them their records.
 * Afterwards the states work through `parts_` and the direction helpers, while PowerUpLevel
 * repeats the loading for a new level.
 */
#include "battle/states/fighter_control.h"

#include <cmath>
#include <string>

#include "battle/animation/skeleton_animator.h"
#include "battle/fighter/fighter_math.h"
#include "battle/mover/fighter_move_controller_2d.h"
#include "battle/states/attack_states.h"
#include "battle/states/hit_states.h"
#include "battle/states/movement_states.h"
#include "battle/states/scene_fighter_parts.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "foundation/audio/audio_handle.h"

namespace fighter {

FighterControl::FighterControl(FighterParts* parts, const FighterSide& side) : parts_(parts), side_(side) {
  alertsOpponent = side.alertsOpponent;
}

FighterControl::~FighterControl() = default;

void FighterControl::Awake() {
  BaseCharacter::Awake();
  // Parts passed to the constructor stay the caller's; parts made here belong to `ownedParts_`.
  // Until one of the two exists, parts() must not be called.
  if (parts_ == nullptr) {
    ownedParts_ = MakeSceneParts(*this, sceneHooks);
    parts_ = ownedParts_.get();
  }
}

FighterControl* FighterControl::opponentControl() const {
  const std::weak_ptr<BaseCharacter>& now = _oppenent.weak();
  // Holding castFrom_ keeps its control block, so an equal owner that has not expired is the
  // same live object: only its destroyed mark can have changed since the cast.
  if (castFrom_.owner_before(now) || now.owner_before(castFrom_) || castFrom_.expired()) {
    // Reached on first use, when the opponent was replaced or when it has expired; with no
    // opponent set this runs on each call and gives null. A live opponent of another type caches a
    // null result.
    castFrom_ = now;
    castOpponent_ = dynamic_cast<FighterControl*>(_oppenent.get());
    return castOpponent_;
  }
  return (castOpponent_ != nullptr && !castOpponent_->IsDestroyed()) ? castOpponent_ : nullptr;
}

void FighterControl::BuildStates(StateDecider& decider) {
  // `owned_` holds the lifetime and the typed members are plain views into it, so they must not be
  // deleted.
  auto make = [this]<class State>(State* state) {
    owned_.emplace_back(state);
    return state;
  };
  idleState = make(new IdleState(*this, decider));
  moveState = make(new MoveState(*this, decider));
  for (int i = 0; i < 4; ++i) atkComboState[i] = make(new AtkComboState(*this, decider, i));
  dashState = make(new DashState(*this, decider));
  blockState = make(new BlockState(*this, decider));
  counterState = make(new CounterState(*this, decider));
  chargeEnergyState = make(new ChargeEnergyState(*this, decider));
  normalMoveState = make(new NormalMoveState(*this, decider));
  ultimateMoveState = make(new UltimateMoveState(*this, decider));
  superMoveState = make(new SuperMoveState(*this, decider));
  hitNormalState = make(new HitNormalState(*this, decider, side_.trailSortingOrder));
  hitHardState = make(new HitHardState(*this, decider, side_.trailSortingOrder));
  deadState = make(new DeadState(*this, decider));
  winState = make(new WinState(*this, decider));
}

void FighterControl::BeginInit(std::vector<CharacterInfo> lvPowerInfo) {
  // Read once here, so `match` has to be filled in before.
  trainingMode = match.gameMode == GameMode::TRANING;
  levelPowerInfo = std::move(lvPowerInfo);
  currentPowerLevel = 0;
}

void FighterControl::MakeFighter() {
  engine::GameObject& root = gameObject();
  root.SetName(std::string(side_.namePrefix) + currentPowerData().fighterName);
  _trans = root.self();
  if (engine::Transform* body = root.transform().Find("BODY")) {
    bodyTrans = body->gameObject().self();
    // Made once; a later call keeps the existing child.
    if (!tmpTrans) tmpTrans = engine::GameObject::Create("tmpTrans", body);
    if (engine::Transform* sprite = body->Find("SPRITE")) sprite->localScale = {15.0f, 15.0f, 1.0f};
    const engine::Vector3 s = body->localScale;
    // Keeps just the sign of x and y: (-2.5, 3, 1) becomes (-1, 1, 1).
    body->localScale = {s.x < 0.0f ? -1.0f : 1.0f, s.y < 0.0f ? -1.0f : 1.0f, s.z};
  }
  audioHandle = root.GetComponent<AudioHandle>();
  if (AudioHandle* bank = audioHandle.get()) bank->InitAudio(currentPowerData().soundData);
  animator = root.GetComponent<SkeletonAnimator>();
  moveHandler = root.GetComponent<FighterMoveController2D>();
}

bool FighterControl::IsInCombo() const {
  for (const AtkComboState* step : atkComboState) {
    // The null test matters for the two empty slots: without it a fighter with no current state
    // would count as being in a combo.
    if (step != nullptr && currentState == step) return true;
  }
  return false;
}

// ---- facing

void FighterControl::UpdateFacingEnemy() {
  if (opponentControl() == nullptr) return;
  const engine::Vector3 me = parts_->Position();
  const engine::Vector3 op = opponentControl()->parts().Position();
  isFacingRight = op.x > me.x;
  engine::Vector3 right{1.0f, 0.0f, 0.0f};
  if (!parts_->isGrounded()) {
    // The body is mirrored by its scale, so its right vector is reversed when facing left. With
    // the opponent at (-3, 4) from here, it is (0.6, -0.8), and the -1 scale turns that into a
    // look along (-0.6, 0.8).
    right = isFacingRight ? Normalized(op - me) : Normalized(me - op);
    // Both fighters on one spot give no direction, so the body is held level.
    if (right == engine::Vector3{}) right = {1.0f, 0.0f, 0.0f};
  }
  parts_->SetBodyFacing(isFacingRight ? 1.0f : -1.0f, right);
}

void FighterControl::ForceFacingEnemy() {
  if (opponentControl() == nullptr) return;
  const engine::Vector3 me = parts_->Position();
  const engine::Vector3 op = opponentControl()->parts().Position();
  // Kept in a local: GetAtkDirection on the ground goes on using `isFacingRight` as it was.
  const bool right = op.x > me.x;
  engine::Vector3 aim = right ? Normalized(op - me) : Normalized(me - op);
  if (aim == engine::Vector3{}) aim = {1.0f, 0.0f, 0.0f};
  parts_->SetBodyFacing(right ? 1.0f : -1.0f, aim);
}

void FighterControl::StopFacingEnemy() { parts_->SetBodyRight({1.0f, 0.0f, 0.0f}); }

engine::Vector3 FighterControl::GetAtkDirection() const {
  if (parts_->isGrounded()) {
    const engine::Vector3 r = parts_->RootRight();
    return isFacingRight ? r : r * -1.0f;
  }
  return GetOpDirection();
}

engine::Vector3 FighterControl::GetOpDirection() const {
  // With a zero direction a lunge multiplied by it does not move.
  if (opponentControl() == nullptr) return {};
  return Normalized(opponentControl()->parts().Position() - parts_->Position());
}

// ---- power levels

void FighterControl::LoadStateData() {
  // The state pointers are used unchecked, so BuildStates must have run. Calling this again points
  // the states at the level that is current now.
  idleState->LoadData();
  moveState->LoadData();
  for (int i = 0; i < 4; ++i) atkComboState[i]->LoadData();
  dashState->LoadData();
  superMoveState->LoadData();
  counterState->LoadData();
  normalMoveState->LoadData();
  ultimateMoveState->LoadData();
  for (const HitData& hit : currentPowerData().hitDataList) {
    if (!hit.hitFx.empty()) parts_->AddNewPrefab(hit.hitFx, 1, 10);
  }
}

void FighterControl::PowerUpLevel() {
  const int levels = static_cast<int>(levelPowerInfo.size());
  currentPowerLevel += 1;
  if (currentPowerLevel >= levels) {
    // The level was raised before the test, so it is put back: with 3 levels, 2 becomes 3 and
    // returns to 2. An empty list gives 0.
    currentPowerLevel = levels > 0 ? levels - 1 : 0;
    return;
  }
  const CharacterInfo& now = currentPowerData();
  const CharacterInfo& before = previousPowerData();
  if (now.animatorController != before.animatorController) ChangeAnimationController(now.animatorController);
  maxKI = now.maxKI;
  SetKI(KI());  // the panel shows the new maximum; KI itself is kept
  const float f = PowerUpHpFactor();
  const int oldMax = static_cast<int>(f * static_cast<float>(before.maxHP));
  maxHP = static_cast<int>(f * static_cast<float>(now.maxHP));
  // Adds the growth of the maximum, so damage taken stays the same. With factor 1.5 and maxima 100
  // and 120, the limit goes from 150 to 180 and 90 HP becomes 120: 60 missing before and after.
  SetHP(HP() + maxHP - oldMax);
  def = now.def;
  // Without this the states would go on using the records of the level before.
  LoadStateData();
  parts_->LoadAudio(now.soundData);
}

const HitData* FighterControl::FindHitChecked(HitDataIndexName index, std::string_view use) const {
  const HitData* hit = GetHitData(index);
  // Still returns null after logging, so the caller must choose what happens without the hit; the
  // beam state falls back to idle.
  if (hit == nullptr) {
    engine::Log::Error("fighter has no hit " + std::string(ToString(index)) + " for " + std::string(use));
  }
  return hit;
}

void FighterControl::StartFight() {
  ChangeState(*idleState);
  parts_->SetBodySize({});
}

void FighterControl::OnWin() { ChangeState(*winState); }

// Just the looping charge sound is held here, and OnResume lets it go on.
void FighterControl::OnPause() { parts_->PauseSound(SoundIndex::KI_CHARGE_LOOP); }

void FighterControl::OnResume() { parts_->ResumeSound(SoundIndex::KI_CHARGE_LOOP); }

}  // namespace fighter
