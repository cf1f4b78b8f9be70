// The AI's chaining steps on a recording body: combo steps, the Move
// state's steering, block, dash, strong attack, blast and counter thinking.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

#include "tests/battle/ai/ai_brain_fixture.h"

namespace {

using fighter::AIBrain;
using fighter::AIState;
using fighter::ConfigAIRecord;
using fighter::TaskIndex;
using testsupport::AIBrainTest;
using testsupport::Brain;
using testsupport::RecordingAIBody;
using testsupport::Row;

// Runs AtkComboThinking once per row on a new Brain whose task starts as WantToAtk. Rates of 0 or
// 100 leave nothing to chance, so a row names one branch: the next step at once after a hit, a
// delayed step after a block or a miss, or the end of the chain. From index 3, the last step, the
// way on is a teleport, or the task is cleared.
TEST_F(AIBrainTest, ComboThinkingTable) {
  struct Case {
    const char* name;
    int index;
    bool hit, blocked, canDash;
    int counterBlock, stop, dashCombo;
    std::vector<AIState> changes;
    bool pending;
    // Compared just when pending is true; the Idle in the other rows is a filler.
    AIState pendingTo;
    TaskIndex task;
  };
  const Case cases[] = {
      {"hit: next step at once",
       1,
       true,
       false,
       false,
       0,
       0,
       0,
       {AIState::Combo2},
       false,
       AIState::Idle,
       TaskIndex::WantToAtk},
      {"blocked, switch to strong",
       0,
       false,
       true,
       false,
       100,
       0,
       0,
       {AIState::Idle},
       false,
       AIState::Idle,
       TaskIndex::WantToStrongAtk},
      {"blocked, go on after 0.05", 0, false, true, false, 0, 0, 0, {}, true, AIState::Combo1, TaskIndex::WantToAtk},
      {"missed, break off", 2, false, false, false, 0, 100, 0, {AIState::Idle}, false, AIState::Idle, TaskIndex::None},
      {"missed, go on after 0.1", 2, false, false, false, 0, 0, 0, {}, true, AIState::Combo3, TaskIndex::WantToAtk},
      {"last hit with the dash open: teleport after 0.2",
       3,
       true,
       false,
       true,
       0,
       0,
       100,
       {},
       true,
       AIState::Dash,
       TaskIndex::WantToAtk},
      {"last hit, opponent closed: task cleared",
       3,
       true,
       false,
       false,
       0,
       0,
       100,
       {},
       false,
       AIState::Idle,
       TaskIndex::None},
      {"last missed: task cleared", 3, false, false, true, 0, 0, 100, {}, false, AIState::Idle, TaskIndex::None},
  };
  for (const Case& c : cases) {
    ConfigAIRecord row = Row();
    row.counter_block_rate = c.counterBlock;
    row.stop_atk_rate = c.stop;
    row.dash_atk_combo_rate = c.dashCombo;
    Brain b(row);
    b.body.canDash = c.canDash;
    b.ai.currentTask = TaskIndex::WantToAtk;
    b.ai.AtkComboThinking(c.index, c.hit, c.blocked);
    EXPECT_EQ(b.body.changes, c.changes) << c.name;
    EXPECT_EQ(b.ai.isChangingState, c.pending) << c.name;
    if (c.pending) {
      EXPECT_EQ(b.ai.pendingState(), c.pendingTo) << c.name;
    }
    EXPECT_EQ(b.ai.currentTask, c.task) << c.name;
  }
}

// A blocked or missed step is parked by AtkComboThinking; AdvancePending counts its delay down and
// then asks the body for the state.
TEST_F(AIBrainTest, ComboDelaysTable) {
  const float dt = 1.0f / 30.0f;
  // frames of 1/30 s until the pending step fires
  const std::pair<bool, int> cases[] = {{true, 2}, {false, 3}};  // blocked 0.05 s, missed 0.1 s
  // A step fires in the frame that reaches its delay: 0.05 s is 1.5 frames, so it takes two, while
  // 0.1 s is three whole frames.
  for (const auto& [blocked, frames] : cases) {
    Brain b;
    b.ai.AtkComboThinking(0, false, blocked);
    int n = 0;
    // The limit of 30 turns a step that never fires into a wrong count instead of an endless loop.
    while (b.body.changes.empty() && n < 30) {
      b.ai.AdvancePending(dt);
      ++n;
    }
    EXPECT_EQ(n, frames) << (blocked ? "blocked" : "missed");
  }
}

// Distance and task together choose between striking and walking: 50 is close enough to act on the
// task, 90 serves the strong attack alone, and 300 is out of reach. At 50 a strong task is dropped
// and the body goes to Idle.
TEST_F(AIBrainTest, MoveSteersAndStrikesTable) {
  struct Case {
    const char* name;
    TaskIndex task;
    float distance;
    std::vector<AIState> changes;
    // The empty value stands for standing still: a body that strikes is told to stop as well, so
    // its last direction does not carry on.
    engine::Vector2 direction;
    TaskIndex after;
  };
  const Case cases[] = {
      {"in range with a counter task", TaskIndex::WantToCounter, 50, {AIState::Counter}, {}, TaskIndex::WantToCounter},
      {"in range with a combo task", TaskIndex::WantToAtk, 50, {AIState::Combo0}, {}, TaskIndex::WantToAtk},
      {"in range with a strong task ends it", TaskIndex::WantToStrongAtk, 50, {AIState::Idle}, {}, TaskIndex::None},
      {"strong range with a strong task",
       TaskIndex::WantToStrongAtk,
       90,
       {AIState::SuperMove},
       {},
       TaskIndex::WantToStrongAtk},
      {"strong range, other task: walk on", TaskIndex::WantToAtk, 90, {}, {0.6f, 0.8f}, TaskIndex::WantToAtk},
      {"far: walk on", TaskIndex::WantToStrongAtk, 300, {}, {0.6f, 0.8f}, TaskIndex::WantToStrongAtk},
  };
  for (const Case& c : cases) {
    Brain b;
    // Differs from the body's default of {1, 0}, so a match shows that OpDirection was passed on.
    b.body.direction = {0.6f, 0.8f};
    b.body.distance = c.distance;
    b.ai.currentTask = c.task;
    b.ai.MoveStateThinking();
    EXPECT_EQ(b.body.changes, c.changes) << c.name;
    // Must hold before directions[0] is read; one call steers exactly once, striking or not.
    ASSERT_EQ(b.body.directions.size(), 1u) << c.name;
    EXPECT_EQ(b.body.directions[0], c.direction) << c.name;
    EXPECT_EQ(b.ai.currentTask, c.after) << c.name;
  }
}

// With both rates at 100 one call does two things: the combo alert asks for a block time of 0.4,
// and the counter roll leaves for Idle with WantToAtk set for the Idle state to carry out.
TEST_F(AIBrainTest, BlockThinkingExtendsAndStrikesBack) {
  ConfigAIRecord row = Row();
  row.block_counter_rate = 100;
  row.atk_combo_rate = 100;
  Brain b(row);
  b.body.distance = 50;
  b.ai.alertAtkCombo = true;
  b.ai.BlockStateThinking();
  EXPECT_EQ(b.body.blockTimes, std::vector<float>{0.4f});
  EXPECT_EQ(b.body.changes, std::vector<AIState>{AIState::Idle});
  EXPECT_EQ(b.ai.currentTask, TaskIndex::WantToAtk);
}

TEST_F(AIBrainTest, ChainedMovesTable) {
  // Dash: a beam when affordable and rolled, else another teleport; blast repeats below 60.
  ConfigAIRecord row = Row();
  row.super_skill_rate = 100;
  {
    // canBeam is true by default, so the rate of 100 decides it. The beam is not entered directly:
    // the task is set and the body goes to Idle first.
    Brain b(row);
    b.body.canDash = true;
    b.ai.DashAtkThinging();
    EXPECT_EQ(b.ai.currentTask, TaskIndex::WantToUltimateMove);
    EXPECT_EQ(b.body.changes, std::vector<AIState>{AIState::Idle});
  }
  {
    Brain b;
    b.body.canDash = true;
    b.ai.currentTask = TaskIndex::WantToAtk;
    b.ai.DashAtkThinging();
    EXPECT_EQ(b.body.resetDash, 1);
    EXPECT_EQ(b.ai.currentTask, TaskIndex::None);
  }
  // A draw must be below 60 to repeat the blast, so 59 and 60 sit on both sides of the limit.
  const std::pair<int, bool> blasts[] = {{59, true}, {60, false}};
  for (const auto& [draw, again] : blasts) {
    Brain b;
    engine::Random::QueueInts({draw});
    b.ai.NormalMoveThinging();
    EXPECT_EQ(b.body.resetMove, again ? 1 : 0) << draw;
    EXPECT_EQ(b.body.changes.empty(), again) << draw;
  }
  {
    // No draw is queued: a refused NormalMove must end in Idle whatever the roll.
    Brain b;
    b.body.canBlast = false;
    b.ai.NormalMoveThinging();
    EXPECT_EQ(b.body.changes, std::vector<AIState>{AIState::Idle});
  }
}

TEST_F(AIBrainTest, MissingRowPlaysTheDefaultsAndLogsOnce) {
  std::vector<std::string> warnings;
  auto connection = engine::Log::AddListener([&](engine::LogLevel level, const std::string& message) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
  });
  RecordingAIBody body;
  AIBrain ai;
  ai.SetBody(&body);
  // A null row outside training is the case that warns and falls back to the default values.
  ai.InitData(nullptr, false);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_FALSE(ai.hasAiParam());
  EXPECT_EQ(ai.aiParam().melee_range, 70.0f);
  EXPECT_EQ(ai.aiParam().defend_move_range, 100.0f);
  EXPECT_EQ(ai.aiParam().action_delay, 0.1f);
  body.ki = 10.0f;         // too low: the defaults still charge
  ai.IdleStateThinking();  // the task
  ai.IdleStateThinking();  // carried out
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(body.changes, std::vector<AIState>{AIState::ChargeEnergy});

  AIBrain training;
  training.SetBody(&body);
  training.InitData(nullptr, true);
  // The listener still counts, so 1 is the running total and this InitData added nothing.
  EXPECT_EQ(warnings.size(), 1u) << "training picks no row and says nothing";
}

}  // namespace
