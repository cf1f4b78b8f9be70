#pragma once
// Two fighters on recording parts, no scene needed beyond a headless
// engine: the player's PlayerControl and a stand-in opponent that only
// stands, or blocks while told to. Both are the shared state bodies; the
// stand-in has its own small decider. Frames step by hand (Frame), so each
// test says exactly which input each frame carries.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/data/character_info.h"
#include "battle/data/effect_names.h"
#include "battle/player/player_control.h"
#include "battle/states/attack_states.h"
#include "battle/states/hit_states.h"
#include "battle/states/movement_states.h"
#include "engine/core/game_object.h"
#include "tests/battle/support/recording_parts.h"

namespace testsupport {

/// A level with round numbers and every hit a move uses.
inline fighter::CharacterInfo TestLevel(int maxHP = 1000, float maxKI = 100.0f, std::string skin = "skin0") {
  using namespace fighter;
  CharacterInfo c;
  c.fighterName = "Tester";
  c.animatorController = std::move(skin);
  c.maxHP = maxHP;
  c.def = 3;
  c.maxKI = maxKI;
  c.moveSpd = {300.0f, 200.0f};
  c.normalMoveData = {.projectile = {std::string(effect_names::kKiBlast), 0.2f, {30.0f, 10.0f, 0.0f}, true},
                      .particleFx = {std::string(effect_names::kKiBlastFlash), 0.1f, {30.0f, 10.0f, 0.0f}, true},
                      .endTime = 0.5f,
                      .kiCost = 10.0f};
  c.ultimateMoveData = {.projectile = {std::string(effect_names::kBeam), 0.5f, {40.0f, 0.0f, 0.0f}, false},
                        .prepareFx = {{std::string(effect_names::kBeamCharge), 0.0f, {}, false}},
                        .auraFx = {{std::string(effect_names::kBeamAura), 0.1f, {}, false}},
                        .endTime = 2.0f,
                        .chargeEnergyTime = 0.3f,
                        .pushSpeed = 40.0f,
                        .kiCost = 50.0f};
  c.superMoveData = {.pushSound = SoundIndex::ATK_2,
                     .atkSound = SoundIndex::ATK_3,
                     .moveTime = 0.4f,
                     .endMoveTime = 0.6f,
                     .endAtkTime = 0.8f,
                     .spdMax = 900.0f,
                     .friction = 2.0f};
  c.chargeEnergyData = {.recoverySpd = 30.0f, .waitTime = 0.2f, .tranformTime = 1.0f};
  // Four combo steps, one for each of the ATK_COMBO_1 to ATK_COMBO_4 hits listed below; keep the
  // two in step when adding one.
  for (int i = 0; i < 4; ++i) {
    c.atkData.push_back({.spdMax = 200.0f,
                         .atkSound = SoundIndex::ATK_1,
                         .friction = 400.0f,
                         .moveTime = 0.2f,
                         .endTime = 0.5f,
                         .changeTime = 0.2f});
  }
  c.counterStateData = {.spd = 300.0f,
                        .moveTime = 0.2f,
                        .friction = 0.9f,
                        .endTime = 0.6f,
                        .counterTime = 0.5f,
                        .projectile = {{std::string(effect_names::kCounterKi), 0.1f, {}, true}},
                        .particleFx = {{std::string(effect_names::kCounterBurst), 0.0f, {}, true}}};
  c.dashStateData = {.waitTime = 0.1f, .changeTime = 0.3f, .endTime = 0.6f, .kiCost = 20.0f};
  auto hit = [](HitDataIndexName index, HitType type, int dame) {
    HitData h;
    h.index = index;
    h.hitType = type;
    h.dame = dame;
    h.hitFx = std::string(effect_names::kHitSparkSmall);
    h.hitSound = SoundIndex::HIT_1;
    h.pushForce = 200.0f;
    h.friction = 5.0f;
    h.stunTime = 0.4f;
    h.moveTime = 0.2f;
    h.canCounter = true;
    return h;
  };
  using N = HitDataIndexName;
  // These nine hits share 10 damage, while the four after them use 40, 80, 60 and 25, so the
  // amount lost tells a test which of those landed.
  for (N index : {N::ATK_COMBO_1, N::ATK_COMBO_2, N::ATK_COMBO_3, N::ATK_COMBO_4, N::DASH_ATK, N::SUPER_ATK_PUSH,
                  N::COUNTER_ATK, N::NORMAL_MOVE, N::ULTIMATE_MOVE_1}) {
    c.hitDataList.push_back(hit(index, HitType::Normal, 10));
  }
  c.hitDataList.push_back(hit(N::SUPER_ATK_1, HitType::Hard, 40));
  c.hitDataList.push_back(hit(N::ULTIMATE_MOVE_0, HitType::Hard, 80));
  c.hitDataList.push_back(hit(N::ULTIMATE_MOVE_LOSE, HitType::Hard, 60));
  c.hitDataList.push_back(hit(N::COUNTER, HitType::Broken, 25));
  return c;
}

/// The opponent that only stands, or blocks while `block` is set.
class StandInOpponent final : public fighter::FighterControl {
 public:
  /// A computer-like side that still shows the push button (it takes its parts' calls as given).
  static constexpr fighter::FighterSide kSide{.namePrefix = "NPC_", .trailSortingOrder = 1, .pushButton = true};
  // Decider's constructor only binds the reference, so nothing is called on the fighter while it
  // is still being built.
  explicit StandInOpponent(fighter::FighterParts* parts) : FighterControl(parts, kSide), decider_(*this) {}
  bool block = false;
  std::vector<fighter::StateID> alerts;

  // Has to run before StartFight, which enters idleState. The levels are stored first, and each
  // maximum is set before the current value that depends on it: with TestLevel's defaults the
  // fighter begins at 1000 HP and 50 KI.
  void InitFighter(std::vector<fighter::CharacterInfo> levels) override {
    levelPowerInfo = std::move(levels);
    MakeFighter();
    BuildStates(decider_);
    maxKI = currentPowerData().maxKI;
    SetKI(maxKI * 0.5f);
    maxHP = currentPowerData().maxHP;
    SetHP(maxHP);
    LoadStateData();
  }
  void StartFight() override { ChangeState(*idleState); }
  // Takes the damage exactly as given, with no defence applied here: 1000 HP less a 40 hit is 960.
  // In training mode HP does not change. Reaching zero does not call OnDead from here.
  void OnGetDame(int dame) override {
    if (!trainingMode) SetHP(HP() - dame);
  }
  // The opponent is told of its win first, while this fighter is still in its old state. With no
  // live opponent opponentControl() is null and that step is skipped, but the dead state is still
  // entered.
  void OnDead() override {
    if (auto* op = opponentControl()) op->OnWin();
    ChangeState(*deadState);
    FighterCore::OnDead();
  }
  void OnWin() override { ChangeState(*winState); }
  void AlertAI(fighter::StateID id) override { alerts.push_back(id); }
  bool selfStep = false;  ///< runs its own state machine each frame (in a scene)

 protected:
  // Duel::Frame already calls RunStateCycle, so selfStep is for scenes where the engine's own
  // update drives the fighter. Using both would step the state machine twice.
  void Update() override {
    if (selfStep) RunStateCycle();
  }

 public:
 private:
  struct Decider final : fighter::StateDecider {
    explicit Decider(StandInOpponent& f) : f_(f) {}
    // Idle and block watch the same flag from both sides, so changing `block` takes effect at the
    // next check and needs no call from the test.
    void Next(fighter::IdleState&) override {
      if (f_.block) f_.ChangeState(*f_.blockState);
    }
    void Next(fighter::BlockState&) override {
      if (!f_.block) f_.ChangeState(*f_.idleState);
    }
    // The comparison is strict: with a stunTime of 0.4 the fighter is still stunned at exactly 0.4
    // and leaves on the first check after it.
    void Next(fighter::HitNormalState& s) override { Recover(s._runStateTime > s.hitData.stunTime); }
    void Next(fighter::HitHardState& s) override { Recover(s._runStateTime > s.hitData.stunTime); }
    void Next(fighter::MoveState&) override { Recover(true); }
    void Next(fighter::ChargeEnergyState&) override { Recover(true); }
    void Next(fighter::DashState&) override { Recover(true); }
    void Next(fighter::AtkComboState&) override { Recover(true); }
    void Next(fighter::SuperMoveState&) override { Recover(true); }
    void Next(fighter::NormalMoveState&) override { Recover(true); }
    void Next(fighter::CounterState&) override {}
    void Next(fighter::UltimateMoveState&) override {}
    engine::Vector2 MoveDirection() override { return {}; }
    bool PushPressed() override { return false; }
    // With `block` set the fighter goes straight to blocking, with no idle check in between. The
    // cast gives both arms of the conditional the common type BasicState&.
    void Recover(bool done) {
      if (done) f_.ChangeState(f_.block ? static_cast<fighter::BasicState&>(*f_.blockState) : *f_.idleState);
    }
    StandInOpponent& f_;
  } decider_;
};

/// The two fighters 100 units apart on the ground, the player on the left.
struct Duel {
  // The fighters get plain pointers to these parts, so the Duel must live as long as they are
  // used, and a copied Duel would still have its fighters on the first one's parts.
  RecordingParts playerParts;
  RecordingParts npcParts;
  engine::Ref<fighter::PlayerControl> player;
  engine::Ref<StandInOpponent> npc;
  engine::Ref<engine::GameObject> playerObject;
  engine::Ref<engine::GameObject> npcObject;

  explicit Duel(std::vector<fighter::CharacterInfo> levels = {TestLevel()}, fighter::MatchRules rules = {},
                bool start = true) {
    playerObject = engine::GameObject::Create("Player");
    npcObject = engine::GameObject::Create("Npc");
    npcParts.position = {100.0f, 0.0f, 0.0f};
    player = playerObject->AddComponent<fighter::PlayerControl>(&playerParts);
    npc = npcObject->AddComponent<StandInOpponent>(&npcParts);
    player->_oppenent = engine::Ref<fighter::BaseCharacter>(npc);
    npc->_oppenent = engine::Ref<fighter::BaseCharacter>(player);
    player->match = rules;
    npc->match = rules;
    player->InitFighter(std::move(levels));
    npc->InitFighter({TestLevel()});
    if (start) {
      player->StartFight();
      npc->StartFight();
    }
  }
  fighter::PlayerControl& p() { return *player; }
  StandInOpponent& n() { return *npc; }

  /// One frame with this input: the player's step, then the opponent's.
  void Frame(const fighter::InputManager& input = {}) {
    // Input is replaced on each call, so a press does not carry over into a later Frame(). The
    // player steps first, so the opponent already sees the result in the same frame. NextFrame
    // comes last because it clears the landing flag that both steps may read.
    player->inputCtr = input;
    player->Step();
    npc->RunStateCycle();
    playerParts.NextFrame();
    npcParts.NextFrame();
  }
  // The same input is given on each frame, so a press counts as held throughout. Frames(3) moves
  // the parts' clock by 0.1 s; a count of zero does nothing.
  void Frames(int count, const fighter::InputManager& input = {}) {
    for (int i = 0; i < count; ++i) Frame(input);
  }
  /// The player's current state is `state`.
  [[nodiscard]] bool In(const fighter::BasicState* state) const { return player->currentState == state; }
};

/// Input helpers: one field set.
inline fighter::InputManager Stick(float x, float y) {
  fighter::InputManager in;
  in.moveX = x;
  in.moveY = y;
  return in;
}
// Takes a pointer to member, so one helper serves any bool field of InputManager, and the rest
// keep their defaults.
inline fighter::InputManager Press(bool fighter::InputManager::*field) {
  fighter::InputManager in;
  in.*field = true;
  return in;
}

}  // namespace testsupport
