// The opponent AI's rules on a recording body: rolls, task choice, the
// reactions and their priority, the pending delayed change, combo chaining
// and a missing table row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ai/ai_brain.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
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

// A roll reduces the draw modulo 100 and succeeds when the result is below the rate. Rate 0
// therefore fails on every draw and rate 100 passes on every draw, which the later tables use to
// force a roll either way.
TEST_F(AIBrainTest, RollBoundsTable) {
  struct Case {
    int rate;
    int draw;  // 0..9999
    bool active;
  };
  // The pairs sit on the edge: with rate 40, 5039 reduces to 39 and passes, while 9940 reduces to
  // 40 and fails. With rate 1, 100 reduces to 0 and passes, 101 to 1 and fails.
  const Case cases[] = {
      {0, 0, false},   {0, 9999, false}, {100, 99, true},   {100, 9999, true}, {40, 39, true},
      {40, 40, false}, {40, 5039, true}, {40, 9940, false}, {1, 100, true},    {1, 101, false},
  };
  for (const Case& c : cases) {
    engine::Random::QueueInts({c.draw});
    EXPECT_EQ(AIBrain::WillActive(c.rate), c.active) << "rate " << c.rate << " draw " << c.draw;
  }
}

// One draw is split over three bands instead of a fresh roll for each task: 0 to 39 is the combo,
// 40 to 69 (40 + 30) the strong attack, and the remaining 30 values fall to the counter, which has
// no rate of its own in this row.
TEST_F(AIBrainTest, MeleeSplitFortyThirtyTable) {
  ConfigAIRecord row = Row();
  row.atk_combo_rate = 40;
  row.atk_strong_rate = 30;
  Brain b(row);
  // Both sides of each band edge are listed. 5040 reduces to 40, so it lands on the first value of
  // the strong band.
  const std::pair<int, TaskIndex> cases[] = {
      {0, TaskIndex::WantToAtk},          {39, TaskIndex::WantToAtk},     {40, TaskIndex::WantToStrongAtk},
      {69, TaskIndex::WantToStrongAtk},   {70, TaskIndex::WantToCounter}, {99, TaskIndex::WantToCounter},
      {5040, TaskIndex::WantToStrongAtk},
  };
  for (const auto& [draw, task] : cases) {
    engine::Random::QueueInts({draw});
    EXPECT_EQ(b.ai.ChooseMeleeTask(), task) << "draw " << draw;
  }
}

// Checks both the chosen task and how many rolls it took to get there, since an added, dropped or
// reordered roll shifts every later draw. At range with full levels the blast succeeds on the
// second roll and the beam on the third, so the blast has priority.
TEST_F(AIBrainTest, GetNewTaskTable) {
  struct Case {
    const char* name;
    float distance;
    float ki;
    bool maxKi;
    bool maxLevel;
    bool opMaxLevel;
    // Rates in percent. The table uses just 0 and 100, so a queued 3 fails or passes by the rate
    // alone.
    int charge, transform, melee, normal, super;
    std::vector<int> draws;
    TaskIndex task;
    int nextDraw;  // the first draw the step left unused (queue ends with it)
  };
  // Each list holds one 3 per expected roll and ends with 55 as a marker. In the first row 25 KI
  // charges at once, so 55 is still at the front; in the second, 50 KI spends the 3 on the charge
  // roll first.
  const Case cases[] = {
      {"25 KI at range charges with no roll",
       200,
       25,
       false,
       false,
       false,
       0,
       0,
       0,
       0,
       0,
       {55},
       TaskIndex::WantToChargeEnergy,
       55},
      {"50 KI at range rolls the charge",
       200,
       50,
       false,
       false,
       false,
       100,
       0,
       0,
       0,
       0,
       {3, 55},
       TaskIndex::WantToChargeEnergy,
       55},
      {"100 KI at range never charges",
       200,
       100,
       false,
       true,
       false,
       100,
       0,
       0,
       0,
       0,
       {3, 3, 3, 55},
       TaskIndex::None,
       55},
      {"150 KI at range never charges",
       200,
       150,
       false,
       true,
       false,
       100,
       0,
       0,
       0,
       0,
       {3, 3, 3, 55},
       TaskIndex::None,
       55},
      {"full KI below the last level: transform roll",
       50,
       100,
       true,
       false,
       false,
       0,
       100,
       0,
       0,
       0,
       {3, 55},
       TaskIndex::WantToTransform,
       55},
      {"full KI, roll failed, opponent at its last level",
       50,
       100,
       true,
       false,
       true,
       0,
       0,
       0,
       0,
       0,
       {3, 55},
       TaskIndex::WantToTransform,
       55},
      {"full KI at the last level: no transform",
       50,
       100,
       true,
       true,
       true,
       0,
       100,
       0,
       0,
       0,
       {3, 55},
       TaskIndex::None,
       55},
      {"not exactly full: step 2 may still transform at range",
       200,
       100.5f,
       false,
       false,
       false,
       0,
       100,
       0,
       0,
       0,
       {3, 55},
       TaskIndex::WantToTransform,
       55},
      {"melee rate 0 in range keeps None",
       50,
       50,
       false,
       false,
       false,
       100,
       100,
       0,
       100,
       100,
       {3, 55},
       TaskIndex::None,
       55},
      {"melee rate 100 in range: a close-combat task",
       50,
       50,
       false,
       false,
       false,
       0,
       0,
       100,
       0,
       0,
       {3, 3, 55},
       TaskIndex::WantToAtk,
       55},
      {"at range: the KI blast",
       200,
       100,
       false,
       true,
       false,
       0,
       0,
       0,
       100,
       0,
       {3, 3, 55},
       TaskIndex::WantToNormalMove,
       55},
      {"at range: the beam when the blast fails",
       200,
       100,
       false,
       true,
       false,
       0,
       0,
       0,
       0,
       100,
       {3, 3, 3, 55},
       TaskIndex::WantToUltimateMove,
       55},
      {"in range: no blast or beam", 50, 100, false, true, false, 0, 0, 0, 100, 100, {3, 55}, TaskIndex::None, 55},
  };
  for (const Case& c : cases) {
    ConfigAIRecord row = Row();
    row.charge_rate = c.charge;
    row.transorm_rate = c.transform;
    row.melee_rate = c.melee;
    // Any melee draw now gives the combo, so the melee row can expect WantToAtk without depending
    // on the split.
    row.atk_combo_rate = 100;
    row.normal_skill_rate = c.normal;
    row.super_skill_rate = c.super;
    Brain b(row);
    b.body.distance = c.distance;
    b.body.ki = c.ki;
    b.body.maxKi = c.maxKi;
    b.body.maxLevel = c.maxLevel;
    b.body.opMaxLevel = c.opMaxLevel;
    // Draws left by an earlier case that took too few rolls would otherwise be used here and make
    // this case fail too.
    engine::Random::ClearQueued();
    engine::Random::QueueInts(c.draws);
    b.ai.GetNewTask();
    EXPECT_EQ(b.ai.currentTask, c.task) << c.name;
    // Reading 3 here means a roll was skipped; a value other than 55 from an emptied queue means
    // one too many was made.
    EXPECT_EQ(NextDraw(), c.nextDraw) << c.name << ": rolls drawn";
    // Choosing a task must not drive the body; acting on it is left to the state thinking.
    EXPECT_TRUE(b.body.Untouched()) << c.name;
  }
}

// Several alerts are raised at once to show which is answered first: blast, beam, combo, strong
// attack, counter. An alert that gets no answer passes control to the next one. Blocks and
// teleports act directly, while counterattacks set a task and go to Idle, where the idle thinking
// carries it out.
TEST_F(AIBrainTest, ReactionPriorityTable) {
  // Bit values, so one number sets a whole mix: 31 is all five, 30 all but the blast, 28 the last
  // three, 24 strong and counter, 5 blast and combo.
  enum Alert { kBlast = 1, kBeam = 2, kCombo = 4, kStrong = 8, kCounter = 16 };
  struct Case {
    const char* name;
    int alerts;
    bool canDash;
    int defend;
    float distance;
    // Length in seconds of each block asked for; empty means no block.
    std::vector<float> blocks;
    std::vector<AIState> changes;
    TaskIndex task;  // a block or a teleport leaves the task as it was
  };
  // The first row blocks although the dash is open, so dashing belongs to the beam answer. In the
  // last row defend_rate 0 rules out the blast block, and the combo alert behind it gives the
  // one-second block instead. Distance 150 lies beyond the row's defend_move_range of 100, hence
  // no reaction there.
  const Case cases[] = {
      {"every alert: the blast is answered first",
       31,
       true,
       100,
       50,
       {1.5f},
       {AIState::Block},
       TaskIndex::WantToChargeEnergy},
      {"beam with dash open: teleport", 30, true, 100, 50, {}, {AIState::Dash}, TaskIndex::WantToChargeEnergy},
      {"beam, no dash: long block", 30, false, 100, 50, {3.5f}, {AIState::Block}, TaskIndex::WantToChargeEnergy},
      {"beam, no dash, no defence: beam back", 30, false, 0, 50, {}, {AIState::Idle}, TaskIndex::WantToUltimateMove},
      {"combo, strong, counter: block a second",
       28,
       false,
       0,
       50,
       {1.0f},
       {AIState::Block},
       TaskIndex::WantToChargeEnergy},
      {"strong and counter: answer with a combo", 24, false, 0, 50, {}, {AIState::Idle}, TaskIndex::WantToAtk},
      {"counter: answer with a strong attack", 16, false, 0, 50, {}, {AIState::Idle}, TaskIndex::WantToStrongAtk},
      {"combo out of defence range: no reaction", 4, false, 0, 150, {}, {}, TaskIndex::WantToChargeEnergy},
      {"blast without defence falls to the next",
       5,
       false,
       0,
       50,
       {1.0f},
       {AIState::Block},
       TaskIndex::WantToChargeEnergy},
  };
  for (const Case& c : cases) {
    ConfigAIRecord row = Row();
    row.defend_rate = c.defend;
    // With these five rates at 100 no draw needs queueing: the outcome depends on the alerts, the
    // dash, defend_rate and the distance.
    row.dash_counter_rate = 100;
    row.super_skill_rate = 100;
    row.counter_atk_rate = 100;
    row.counter_strong_atk_rate = 100;
    row.counter_counter_rate = 100;
    Brain b(row);
    // No reaction in the table answers with this task, so finding it afterwards shows that the
    // task was left alone.
    b.ai.currentTask = TaskIndex::WantToChargeEnergy;
    b.body.canDash = c.canDash;
    b.body.distance = c.distance;
    b.ai.alertNormalMove = (c.alerts & kBlast) != 0;
    b.ai.alertUltimateMove = (c.alerts & kBeam) != 0;
    b.ai.alertAtkCombo = (c.alerts & kCombo) != 0;
    b.ai.alertAtkStrong = (c.alerts & kStrong) != 0;
    b.ai.alertCounter = (c.alerts & kCounter) != 0;
    b.ai.ChargeEnergyStateThinking(false);
    EXPECT_EQ(b.body.blockTimes, c.blocks) << c.name;
    EXPECT_EQ(b.body.changes, c.changes) << c.name;
    EXPECT_EQ(b.ai.currentTask, c.task) << c.name;
  }
}

// Covers which opponent states raise a flag, and that one reset clears all five.
TEST_F(AIBrainTest, AlertsMapStateIdsAndClear) {
  using fighter::StateID;
  Brain b;
  // UltimateMoveStateID is among the ids that raise nothing: the beam has its own call,
  // AlertUltimateMove(), further down.
  for (StateID id : {StateID::IdleStateID, StateID::MoveStateID, StateID::BlockStateID, StateID::DashStateID,
                     StateID::UltimateMoveStateID, StateID::HitHardStateID}) {
    b.ai.Alert(id);
  }
  EXPECT_FALSE(b.ai.alertAtkCombo || b.ai.alertAtkStrong || b.ai.alertNormalMove || b.ai.alertCounter ||
               b.ai.alertUltimateMove);
  // Five calls for five flags. The names do not all match: SuperMoveStateID is the one that
  // accounts for alertAtkStrong.
  b.ai.Alert(StateID::AtkComboStateID);
  b.ai.Alert(StateID::SuperMoveStateID);
  b.ai.Alert(StateID::NormalMoveStateID);
  b.ai.Alert(StateID::CounterStateID);
  b.ai.AlertUltimateMove();
  EXPECT_TRUE(b.ai.alertAtkCombo && b.ai.alertAtkStrong && b.ai.alertNormalMove && b.ai.alertCounter &&
              b.ai.alertUltimateMove);
  b.ai.ResetAlertData();
  EXPECT_FALSE(b.ai.alertAtkCombo || b.ai.alertAtkStrong || b.ai.alertNormalMove || b.ai.alertCounter ||
               b.ai.alertUltimateMove);
}

// Shows how Idle turns a task into a state change. Close attacks in range change nothing yet but
// leave a delayed change pending; out of range they walk at once. The other tasks act immediately,
// and a blast or beam that cannot be afforded becomes a charge.
TEST_F(AIBrainTest, IdleTaskTable) {
  struct Case {
    const char* name;
    TaskIndex task;
    float distance;
    bool canBlast, canBeam;
    std::vector<AIState> changes;
    bool pending;
  };
  // Ranges come from Row(): melee 70, strong attack 100. The combo waits at 50 and walks at 80;
  // the strong attack waits at 90 and walks at 120. The counter already walks at 90, so it does
  // not use the longer strong range.
  const Case cases[] = {
      {"combo in range waits the delay", TaskIndex::WantToAtk, 50, true, true, {}, true},
      {"combo out of range walks", TaskIndex::WantToAtk, 80, true, true, {AIState::Move}, false},
      {"strong in its range waits", TaskIndex::WantToStrongAtk, 90, true, true, {}, true},
      {"strong out of range walks", TaskIndex::WantToStrongAtk, 120, true, true, {AIState::Move}, false},
      {"counter in range waits", TaskIndex::WantToCounter, 50, true, true, {}, true},
      {"counter out of range walks", TaskIndex::WantToCounter, 90, true, true, {AIState::Move}, false},
      {"beam affordable", TaskIndex::WantToUltimateMove, 300, true, true, {AIState::UltimateMove}, false},
      {"beam too dear: charge", TaskIndex::WantToUltimateMove, 300, true, false, {AIState::ChargeEnergy}, false},
      {"blast affordable", TaskIndex::WantToNormalMove, 300, true, true, {AIState::NormalMove}, false},
      {"blast too dear: charge", TaskIndex::WantToNormalMove, 300, false, true, {AIState::ChargeEnergy}, false},
      {"transform: charge", TaskIndex::WantToTransform, 300, true, true, {AIState::ChargeEnergy}, false},
      {"charge", TaskIndex::WantToChargeEnergy, 300, true, true, {AIState::ChargeEnergy}, false},
  };
  for (const Case& c : cases) {
    Brain b;
    b.ai.currentTask = c.task;
    b.body.distance = c.distance;
    b.body.canBlast = c.canBlast;
    b.body.canBeam = c.canBeam;
    b.ai.IdleStateThinking();
    EXPECT_EQ(b.body.changes, c.changes) << c.name;
    EXPECT_EQ(b.ai.isChangingState, c.pending) << c.name;
  }
}

// A dead opponent takes precedence over the current task. In training mode even that causes no
// reaction, and no table row is needed.
TEST_F(AIBrainTest, IdleWinsOverADeadOpponentAndTrainingDoesNothing) {
  Brain b;
  b.body.opDead = true;
  b.ai.currentTask = TaskIndex::WantToAtk;
  b.ai.IdleStateThinking();
  EXPECT_EQ(b.body.changes, std::vector<AIState>{AIState::Win});

  RecordingAIBody body;
  AIBrain training;
  training.SetBody(&body);
  // The null row is accepted together with the training flag.
  training.InitData(nullptr, true);
  body.opDead = true;
  for (int i = 0; i < 10; ++i) training.IdleStateThinking();
  EXPECT_TRUE(body.Untouched());
}

// The pending change blocks idle, move, charge, combo and dash thinking, not
// block, blast, strong or counter thinking; only ForceStopTask cancels it,
// and it fires into whatever state is then current.
TEST_F(AIBrainTest, PendingChangeRulesTable) {
  struct Case {
    const char* name;
    void (*think)(AIBrain&);
    // Whether the body is driven while a change is already pending.
    bool acts;
  };
  const Case cases[] = {
      {"idle", [](AIBrain& a) { a.IdleStateThinking(); }, false},
      {"move", [](AIBrain& a) { a.MoveStateThinking(); }, false},
      {"charge", [](AIBrain& a) { a.ChargeEnergyStateThinking(true); }, false},
      {"combo", [](AIBrain& a) { a.AtkComboThinking(0, true, false); }, false},
      {"dash", [](AIBrain& a) { a.DashAtkThinging(); }, false},
      {"block", [](AIBrain& a) { a.BlockStateThinking(); }, true},
      {"blast", [](AIBrain& a) { a.NormalMoveThinging(); }, true},
      {"strong", [](AIBrain& a) { a.StrongAtkThinging(); }, true},
      {"counter", [](AIBrain& a) { a.CounterThinging(); }, true},
  };
  for (const Case& c : cases) {
    ConfigAIRecord row = Row();
    // Rates of 100 and the open dash below give the thinking calls something to do, so an
    // untouched body points to the pending change and not to a failed roll.
    row.block_counter_rate = 100;
    row.atk_combo_rate = 100;
    Brain b(row);
    b.body.distance = 50;
    b.body.canDash = true;
    b.ai.currentTask = TaskIndex::WantToAtk;
    b.ai.IdleStateThinking();
    // The table means nothing without a pending change, so stop here if idle thinking did not
    // start one. It left the body untouched, so whatever is recorded later comes from the call
    // under test.
    ASSERT_TRUE(b.ai.isChangingState) << c.name;
    c.think(b.ai);
    EXPECT_EQ(!b.body.Untouched(), c.acts) << c.name;
    EXPECT_TRUE(b.ai.isChangingState) << c.name << ": still pending";
  }
}

// The delay runs on the time passed to AdvancePending, and the scheduled state is fixed when the
// change is made. Ending, completing or switching the task in between neither cancels nor
// redirects it.
TEST_F(AIBrainTest, PendingChangeFiresAfterItsDelayAndOnlyForceStopCancels) {
  const float dt = 1.0f / 30.0f;
  Brain b;
  b.body.distance = 50;
  b.ai.currentTask = TaskIndex::WantToAtk;
  b.ai.IdleStateThinking();  // combo step 0 after 0.1 s
  b.ai.EndCurrentTask();     // Idle now, but the change stays
  b.ai.CompleteTask();
  b.ai.ChangeTask(TaskIndex::WantToCounter);
  b.ai.ForceChangeTask(TaskIndex::WantToCounter);
  // EndCurrentTask has already recorded its move to Idle; it must go, or the checks for an empty
  // list and for a single Combo0 would both fail.
  b.body.changes.clear();
  // Two steps of 1/30 s make about 0.067 s, short of the 0.1 s action_delay; the third reaches it.
  b.ai.AdvancePending(dt);
  b.ai.AdvancePending(dt);
  EXPECT_TRUE(b.body.changes.empty()) << "fired early";
  b.ai.AdvancePending(dt);
  // Combo0 still comes out although the task is now WantToCounter.
  EXPECT_EQ(b.body.changes, std::vector<AIState>{AIState::Combo0});
  EXPECT_FALSE(b.ai.isChangingState);

  // A second brain with the same setup, so that ForceStopTask is the one difference.
  Brain stopped;
  stopped.body.distance = 50;
  stopped.ai.currentTask = TaskIndex::WantToAtk;
  stopped.ai.IdleStateThinking();
  stopped.ai.ForceStopTask();
  // Ten steps are about 0.33 s, over three times the delay, so a change that was merely late would
  // show up.
  for (int i = 0; i < 10; ++i) stopped.ai.AdvancePending(dt);
  EXPECT_TRUE(stopped.body.changes.empty());
  EXPECT_EQ(stopped.ai.currentTask, TaskIndex::None);
}

}  // namespace
