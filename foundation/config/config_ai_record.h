#pragma once
// One AI level of the opponent AI table. Rates are whole percentages
// (0 to 100), distances world units between the two fighters' roots, times
// seconds.

#include <cstdint>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "foundation/config/key_value.h"

namespace fighter {

struct ConfigAIRecord {
  std::int32_t id = 0;        ///< primary key; the match keeps the chosen row's id
  std::int32_t diffcult = 0;  ///< GameDifficult value the row belongs to
  float melee_range = 0.0f;
  float defend_move_range = 0.0f;
  float strong_atk_range = 0.0f;
  std::int32_t defend_rate = 0;
  std::int32_t counter_atk_rate = 0;
  std::int32_t counter_strong_atk_rate = 0;
  std::int32_t counter_counter_rate = 0;
  std::int32_t counter_block_rate = 0;
  std::int32_t block_counter_rate = 0;
  std::int32_t melee_rate = 0;
  std::int32_t atk_combo_rate = 0;
  std::int32_t atk_strong_rate = 0;
  std::int32_t counter_tate = 0;  ///< not read: the counter's share is what combo and strong leave
  std::int32_t stop_atk_rate = 0;
  std::int32_t dash_counter_rate = 0;
  std::int32_t dash_atk_combo_rate = 0;
  std::int32_t dash_atk_strong_rate = 0;
  std::int32_t dash_atk_counter_rate = 0;
  std::int32_t normal_skill_rate = 0;
  std::int32_t super_skill_rate = 0;
  std::int32_t charge_rate = 0;
  std::int32_t transorm_rate = 0;
  float action_delay = 0.0f;  ///< reaction time before a close-combat action from Idle

  using KeyReader = KeyValue (*)(const ConfigAIRecord&);
  [[nodiscard]] static KeyReader FindKeyField(std::string_view field);
  [[nodiscard]] static ConfigAIRecord FromJson(const nlohmann::json& row);
};

}  // namespace fighter
