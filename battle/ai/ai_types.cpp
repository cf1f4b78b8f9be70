/*
 * Copies the AI's fallback parameters field by field into the record type the AI table uses.
 */
#include "battle/ai/ai_types.h"

namespace fighter {

// Names differ between the two types, so a field added to AIParam is carried over only if a line
// is added here; a record field not assigned keeps the value ConfigAIRecord gives it.
ConfigAIRecord ToConfigAIRecord(const AIParam& p) {
  ConfigAIRecord r;
  r.melee_range = p.meleeRange;
  r.defend_move_range = p.defendMoveRange;
  r.strong_atk_range = p.strongAtkRange;
  r.defend_rate = p.defendRate;
  r.dash_counter_rate = p.dashCounterRate;
  r.counter_atk_rate = p.counterAtkRate;
  r.counter_strong_atk_rate = p.counterStrongAtkRate;
  r.counter_counter_rate = p.counterCounterRate;
  r.counter_block_rate = p.counterBlockRate;
  r.block_counter_rate = p.blockCounterRate;
  r.melee_rate = p.meleeRate;
  r.atk_combo_rate = p.atkComboRate;
  r.atk_strong_rate = p.atkStrongRate;
  r.counter_tate = p.counterRate;
  r.stop_atk_rate = p.stopAtkRate;
  r.normal_skill_rate = p.normalSkillRate;
  r.super_skill_rate = p.superSkillRate;
  r.charge_rate = p.chargeRate;
  r.transorm_rate = p.transormRate;
  r.action_delay = p.actionDelay;
  return r;
}

}  // namespace fighter
