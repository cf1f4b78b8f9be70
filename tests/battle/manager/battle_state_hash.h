#pragma once
// The state of a running fight as one number, for the determinism checks:
// both fighters' positions, HP, KI, power level, state and (the computer) the
// AI's task, then every live skill's position and the number of live effects.
// Floats are rounded to 1/1000 so the hash does not hang on the last bit.

#include <cmath>
#include <cstdint>
#include <string>

#include "battle/manager/in_game_manager.h"
#include "battle/npc/npc_control.h"
#include "battle/states/base_skill.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace fighter::testing {

class StateHash {
 public:
  void Add(std::int64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= static_cast<std::uint8_t>(value >> (i * 8));
      hash_ *= 1099511628211ULL;
    }
  }
  void Add(float value) { Add(static_cast<std::int64_t>(std::lround(static_cast<double>(value) * 1000.0))); }
  void Add(engine::Vector3 v) {
    Add(v.x);
    Add(v.y);
  }
  [[nodiscard]] std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 1469598103934665603ULL;
};

inline void AddFighter(StateHash& h, const FighterControl* f) {
  if (f == nullptr) {
    h.Add(std::int64_t{-1});
    return;
  }
  h.Add(f->transform().position());
  h.Add(std::int64_t{f->HP()});
  h.Add(f->KI());
  h.Add(std::int64_t{f->currentPowerLevel});
  h.Add(static_cast<std::int64_t>(f->stateID()));
  h.Add(std::int64_t{f->isDead() ? 1 : 0});
  if (const auto* npc = dynamic_cast<const NpcControl*>(f); npc != nullptr && npc->aiControl) {
    h.Add(static_cast<std::int64_t>(npc->aiControl->currentTask()));
  }
}

/// The fight's state this frame.
inline std::uint64_t HashFight(const InGameManager& manager) {
  StateHash h;
  AddFighter(h, manager.playerP1());
  AddFighter(h, manager.npcP2());
  for (const auto& skill : engine::Engine::Current().world().FindObjectsOfType<BaseSkill>()) {
    if (skill && skill->IsSpawned()) h.Add(skill->transform().position());
  }
  std::int64_t liveEffects = 0;
  if (const engine::SpawnPool* pool = manager.effectPool()) {
    for (const engine::GameObject* child : pool->transform().children()) {
      if (child->activeSelf()) ++liveEffects;
    }
  }
  h.Add(liveEffects);
  return h.value();
}

}  // namespace fighter::testing
