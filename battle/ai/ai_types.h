#pragma once
// The opponent AI's vocabulary: its tasks (what it means to do next), the
// states it can send its fighter to, and the two side records that exist
// beside the AI table (AIParam: the defaults a fight falls back on when no
// row is in force; AISetting: unused by the battle).

#include <cstdint>

#include "foundation/config/config_ai_record.h"

namespace fighter {

/// The AI's current intention; it lasts across states until carried out or cleared.
enum class TaskIndex : std::int32_t {
  None = 0,
  WantToAtk = 1,        ///< combo
  WantToStrongAtk = 2,  ///< super move (the strong dash)
  WantToCounter = 3,
  WantToUltimateMove = 4,  ///< beam
  WantToTransform = 5,
  WantToChargeEnergy = 6,
  WantToNormalMove = 7,  ///< KI blast
};

/// Where the AI can send its fighter.
enum class AIState {
  Idle,
  Move,
  Block,
  ChargeEnergy,
  Dash,
  Combo0,
  Combo1,
  Combo2,
  Combo3,
  SuperMove,
  NormalMove,
  Counter,
  UltimateMove,
  Win,
};

/// The combo step of index 0..3.
[[nodiscard]] constexpr AIState ComboStep(int index) {
  return static_cast<AIState>(static_cast<int>(AIState::Combo0) + (index < 0 ? 0 : (index > 3 ? 3 : index)));
}

struct AIParam {
  float meleeRange = 70.0f;
  float defendMoveRange = 100.0f;
  float strongAtkRange = 100.0f;
  std::int32_t defendRate = 0;
  std::int32_t dashCounterRate = 0;
  std::int32_t counterAtkRate = 0;
  std::int32_t counterStrongAtkRate = 0;
  std::int32_t counterCounterRate = 0;
  std::int32_t counterBlockRate = 0;
  std::int32_t blockCounterRate = 0;
  std::int32_t meleeRate = 0;
  std::int32_t atkComboRate = 0;
  std::int32_t atkStrongRate = 0;
  std::int32_t counterRate = 0;
  std::int32_t stopAtkRate = 0;
  std::int32_t normalSkillRate = 0;
  std::int32_t superSkillRate = 0;
  std::int32_t chargeRate = 0;
  std::int32_t transormRate = 0;
  float actionDelay = 0.1f;
};

struct AISetting {
  std::int32_t k = 0;
};

/// The table row an AIParam stands for (id 0; the dash rates, absent from AIParam, are 0).
[[nodiscard]] ConfigAIRecord ToConfigAIRecord(const AIParam& param);

}  // namespace fighter
