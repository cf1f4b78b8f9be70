#pragma once
// A whole fight without a scene: the player's fighter, run by a fixed
// script, against the computer's fighter and its AI, on a walled arena
// (x -400..400, ground at y 0, sky at 300), stepped by hand in creation
// order (the player, then the computer), 1/30 s a frame.
//
// The arena stands in for the battle's physics and skills with one rule per
// move: a combo step, the strong dash, the teleport blow and the counter's
// lunge hit once per entry when the fighters are within reach during the
// move's active window; a KI blast and a beam hit once when they are fired.
// Everything else (animation, sound, effects) goes nowhere.
//
//   AIFight fight(row, level, seed);
//   const AIFightResult r = fight.Run();   // r.playerWon, r.seconds

#include <cmath>
#include <memory>
#include <string>

#include "battle/data/character_info.h"
#include "battle/link/battle_link.h"
#include "battle/npc/npc_control.h"
#include "battle/player/player_control.h"
#include "battle/states/attack_states.h"
#include "battle/states/hit_states.h"
#include "battle/states/movement_states.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"

namespace testsupport {

/// A fighter's body on the arena: a point with walls, ground and sky.
class ArenaParts final : public fighter::FighterParts {
 public:
  static constexpr float kDt = 1.0f / 30.0f;
  static constexpr float kHalfWidth = 400.0f;
  static constexpr float kSky = 300.0f;

  engine::Vector3 position;
  float scaleX = 1.0f;
  bool battleEnded = false;

  void NextFrame() {
    landed_ = false;
    wall_ = sky_ = false;
    now_ += kDt;
  }

  engine::Vector3 Position() const override { return position; }
  void SetPosition(engine::Vector3 p) override {
    position = p;
    Clamp();
  }
  void SetBodyFacing(float x, engine::Vector3) override { scaleX = x; }
  void SetBodyRight(engine::Vector3) override {}
  float BodyScaleX() const override { return scaleX; }
  engine::Vector3 RootRight() const override { return {1.0f, 0.0f, 0.0f}; }
  engine::Vector3 CalculatorSpawnPosition(engine::Vector3 offset) override {
    return {position.x + offset.x * scaleX, position.y + offset.y, position.z};
  }
  void move(engine::Vector2 d) override { Step(d); }
  void moveATK(engine::Vector2 d) override { Step(d); }
  engine::Vector2 velocity() const override { return velocity_; }
  bool isGrounded() const override { return position.y <= 0.0f; }
  bool becameGroundedThisFrame() const override { return landed_; }
  bool hitWall() const override { return wall_; }
  bool hitSky() const override { return sky_; }
  engine::Vector2 CalDashPosition(engine::Vector2) override {
    return {engine::Random::Range(0, 2) == 0 ? -20.0f : 20.0f, 0.0f};
  }
  float deltaTime() const override { return kDt; }
  float time() const override { return now_; }
  void Play(std::string_view) override {}
  void ChangeSkin(std::string_view) override {}
  void PlaySound(fighter::SoundIndex) override {}
  void PauseSound(fighter::SoundIndex) override {}
  void ResumeSound(fighter::SoundIndex) override {}
  void LoadAudio(const std::vector<fighter::SoundData>&) override {}
  void AddNewPrefab(std::string_view, int, int) override {}
  fighter::EffectId SpawnPrefab(std::string_view, engine::Vector3, engine::Vector3) override { return ++nextId_; }
  fighter::BaseSkill* SkillOf(fighter::EffectId) override { return nullptr; }
  void DespawnPrefab(fighter::EffectId) override {}
  void ShowAura(bool, bool, engine::Color) override {}
  void ShowAuraTranform(bool, engine::Color) override {}
  void ActiveSuperAuraFX() override {}
  void SpawnJumpFX() override {}
  void SpawnMoveFX(bool) override {}
  void SpawnSmokeFX() override {}
  void SpawnGroundSmashFX() override {}
  void SpawnBlockFX(engine::Vector3) override {}
  void SetBodySize(engine::Vector3) override {}
  void RunGhostFx(engine::Color) override {}
  void StopGhostFx() override {}
  void SetSprSortingOrder(int) override {}
  void ShakeShort() override {}
  void ShakeNormal() override {}
  bool isVibrateOn() const override { return false; }
  void Vibrate(int, int) override {}
  void ImpactLight() override {}
  void CancelVibrate() override {}
  void ShowPushButton(bool) override {}
  void StartShowDeadOne() override {}
  void EndBattle(bool) override { battleEnded = true; }
  void RecordWin(int) override {}
  void RecordLoss() override {}
  void TrackEvent(std::string_view) override {}

 private:
  void Step(engine::Vector2 d) {
    const bool wasGrounded = isGrounded();
    const engine::Vector3 before = position;
    position.x += d.x;
    position.y += d.y;
    Clamp();
    velocity_ = {(position.x - before.x) / kDt, (position.y - before.y) / kDt};
    if (!wasGrounded && isGrounded()) landed_ = true;
  }
  void Clamp() {
    if (position.x < -kHalfWidth || position.x > kHalfWidth) wall_ = true;
    if (position.y > kSky) sky_ = true;
    position.x = std::fmax(-kHalfWidth, std::fmin(kHalfWidth, position.x));
    position.y = std::fmax(0.0f, std::fmin(kSky, position.y));
  }
  engine::Vector2 velocity_;
  bool landed_ = false;
  bool wall_ = false;
  bool sky_ = false;
  float now_ = 0.0f;
  fighter::EffectId nextId_ = 0;
};

struct AIFightResult {
  bool ended = false;  ///< someone died before the time limit
  bool playerWon = false;
  float seconds = 0.0f;
};

/// The arena's hit rule for one fighter: which move may hit now, once per entry.
class ArenaStrikes {
 public:
  void Step(fighter::FighterControl& self, fighter::FighterControl& op) {
    using fighter::HitDataIndexName;
    const fighter::BasicState* now = self.currentState;
    const float t = RunTime(self);
    if (now != state_ || t < lastTime_) done_ = 0;
    state_ = now;
    lastTime_ = t;
    const engine::Vector3 a = self.parts().Position();
    const engine::Vector3 b = op.parts().Position();
    const float reach = std::hypot(a.x - b.x, a.y - b.y);
    const engine::Vector3 contact{(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
    for (int i = 0; i < 4; ++i) {
      const fighter::AtkComboState* step = self.atkComboState[i];
      if (now == step && step->stateData && t > 0.05f && t <= step->stateData->changeTime && reach < 60.0f) {
        static constexpr HitDataIndexName kSteps[4] = {HitDataIndexName::ATK_COMBO_1, HitDataIndexName::ATK_COMBO_2,
                                                       HitDataIndexName::ATK_COMBO_3, HitDataIndexName::ATK_COMBO_4};
        Melee(self, kSteps[i], contact, 1);
      }
    }
    if (now == self.superMoveState) {
      if (!self.superMoveState->_isHitOP && reach < 60.0f) Melee(self, HitDataIndexName::SUPER_ATK_PUSH, contact, 1);
      if (self.superMoveState->_isHitOP && t > 0.2f && reach < 90.0f)
        Melee(self, HitDataIndexName::SUPER_ATK_1, contact, 2);
    }
    if (now == self.dashState && self.dashState->isAtk && reach < 60.0f)
      Melee(self, HitDataIndexName::DASH_ATK, contact, 1);
    if (now == self.counterState && !self.counterState->counterActive && reach < 60.0f) {
      Melee(self, HitDataIndexName::COUNTER_ATK, contact, 1);
    }
    if (now == self.normalMoveState && self.normalMoveState->isSpawnProjectile) {
      Shot(self, op, HitDataIndexName::NORMAL_MOVE, b, 1);
    }
    if (now == self.ultimateMoveState && self.ultimateMoveState->isSpawnProjectile) {
      Shot(self, op, HitDataIndexName::ULTIMATE_MOVE_0, b, 1);
    }
  }

 private:
  static float RunTime(const fighter::FighterControl& f) {
    const fighter::BasicState* s = f.currentState;
    for (const fighter::AtkComboState* step : f.atkComboState) {
      if (step != nullptr && s == step) return step->_runStateTime;
    }
    if (s == f.superMoveState) return f.superMoveState->_runStateTime;
    if (s == f.dashState) return f.dashState->_runStateTime;
    if (s == f.counterState) return f.counterState->_runStateTime;
    if (s == f.normalMoveState) return f.normalMoveState->_runStateTime;
    if (s == f.ultimateMoveState) return f.ultimateMoveState->_runStateTime;
    return 0.0f;
  }
  void Melee(fighter::FighterControl& self, fighter::HitDataIndexName index, engine::Vector3 at, int bit) {
    if ((done_ & bit) != 0) return;
    done_ |= bit;
    self.SetHitDataIndex(index);
    self.hitOpponent(at);
  }
  void Shot(fighter::FighterControl& self, fighter::FighterControl& op, fighter::HitDataIndexName index,
            engine::Vector3 at, int bit) {
    if ((done_ & bit) != 0) return;
    done_ |= bit;
    if (const fighter::HitData* hit = self.GetHitData(index)) op.OnGetHit(*hit, at);
  }
  const fighter::BasicState* state_ = nullptr;
  float lastTime_ = 0.0f;
  int done_ = 0;
};

/// The fixed player: charges when low and far, walks in, then attacks in bursts of
/// 2/3 s with 2/3 s rests (a human's rhythm, which leaves the AI room to act).
inline fighter::InputManager ScriptedPlayerInput(const fighter::PlayerControl& p, const fighter::FighterControl& n,
                                                 int frame) {
  fighter::InputManager in;
  const engine::Vector3 a = p.parts().Position();
  const engine::Vector3 b = n.parts().Position();
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float reach = std::hypot(dx, dy);
  if (p.KI() < 20.0f && reach > 150.0f) {
    in.charge = true;
  } else if (reach > 45.0f) {
    in.moveX = dx > 5.0f ? 1.0f : (dx < -5.0f ? -1.0f : 0.0f);
    in.moveY = dy > 5.0f ? 1.0f : (dy < -5.0f ? -1.0f : 0.0f);
  } else {
    in.attack = frame % 40 < 20;
  }
  return in;
}

class AIFight {
 public:
  /// The player at x -150, the computer at 150; `row` drives the AI; both fight at `level`.
  AIFight(const fighter::ConfigAIRecord& row, const fighter::CharacterInfo& level, fighter::MatchRules rules = {}) {
    playerObject_ = engine::GameObject::Create("Player");
    npcObject_ = engine::GameObject::Create("Npc");
    playerParts_.position = {-150.0f, 0.0f, 0.0f};
    npcParts_.position = {150.0f, 0.0f, 0.0f};
    player = playerObject_->AddComponent<fighter::PlayerControl>(&playerParts_);
    npc = npcObject_->AddComponent<fighter::NpcControl>(&npcParts_);
    player->_oppenent = engine::Ref<fighter::BaseCharacter>(npc);
    npc->_oppenent = engine::Ref<fighter::BaseCharacter>(player);
    player->match = rules;
    npc->match = rules;
    npc->aiRow = row;
    engine::Engine::Current().State<fighter::BattleLink>().showNewEnemy = [] {};
    player->InitFighter({level});
    npc->InitFighter({level});
    player->StartFight();
    npc->StartFight();
  }
  ~AIFight() {
    engine::GameObject::DestroyImmediate(playerObject_.get());
    engine::GameObject::DestroyImmediate(npcObject_.get());
  }
  AIFight(const AIFight&) = delete;
  AIFight& operator=(const AIFight&) = delete;

  /// One frame: the player's scripted step, the computer's cycle, then the arena's hits.
  /// Kept out of line so a profiler can count one frame.
  [[gnu::noinline]] void Frame() {
    player->inputCtr = ScriptedPlayerInput(*player, *npc, frames_);
    player->Step();
    npc->Tick();
    playerStrikes_.Step(*player, *npc);
    npcStrikes_.Step(*npc, *player);
    playerParts_.NextFrame();
    npcParts_.NextFrame();
    ++frames_;
  }
  [[nodiscard]] bool Over() const { return player->isDead() || npc->isDead(); }
  /// Frames until someone dies or `maxSeconds` pass.
  AIFightResult Run(float maxSeconds = 120.0f) {
    const int limit = static_cast<int>(maxSeconds * 30.0f);
    while (!Over() && frames_ < limit) Frame();
    return {Over(), npc->isDead(), static_cast<float>(frames_) / 30.0f};
  }

  engine::Ref<fighter::PlayerControl> player;
  engine::Ref<fighter::NpcControl> npc;

 private:
  ArenaParts playerParts_;
  ArenaParts npcParts_;
  ArenaStrikes playerStrikes_;
  ArenaStrikes npcStrikes_;
  engine::Ref<engine::GameObject> playerObject_;
  engine::Ref<engine::GameObject> npcObject_;
  int frames_ = 0;
};

}  // namespace testsupport

#include <fstream>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

/// Every row of the shipped AI table (data/DataTable/ConfigAI.json), in table order; empty when unreadable.
inline std::vector<fighter::ConfigAIRecord> ShippedAIRows() {
  std::vector<fighter::ConfigAIRecord> rows;
  std::ifstream in(std::string(FIGHTER_DATA_DIR) + "/DataTable/ConfigAI.json");
  const nlohmann::json table = nlohmann::json::parse(in, nullptr, false);
  if (table.is_discarded() || !table.contains("records")) return rows;
  for (const auto& row : table["records"]) rows.push_back(fighter::ConfigAIRecord::FromJson(row));
  return rows;
}

}  // namespace testsupport
