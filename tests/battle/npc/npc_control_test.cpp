// The computer's fighter on the shared states: its damage, level and death
// rules, its per-frame cycle with the AI, and its side of hits and clashes.

#include <gtest/gtest.h>

#include <cmath>

#include "battle/npc/npc_states.h"
#include "engine/core/random.h"
#include "tests/battle/npc/npc_duel.h"
#include "tests/support/headless_engine.h"

namespace {

using fighter::HitDataIndexName;
using fighter::TaskIndex;
using testsupport::NpcDuel;
using testsupport::QuietAIRow;
using testsupport::TestLevel;

// Drives the computer's fighter through an NpcDuel, whose recording parts log moves, effects and
// match calls instead of performing them. Tests set HP, KI, block time or the AI's current task,
// then advance by Frame, which runs the player's step before the computer's cycle, or by Tick,
// which runs the computer alone. Hits go straight into OnGetHit through HitNpc or out through
// hitOpponent, so they land at a chosen moment without any physics. Time is counted in frames of
// 1/30 s, and that is where the frame counts and the expected timer values come from.
class NpcControlTest : public testsupport::HeadlessEngineTest {};

// The boosted values fit a factor of 1.3 rounded to the nearest integer, with exact halves going
// to the even neighbour: 5 gives 6.5 and then 6, 15 gives 19.5 and then 20, 25 gives 32.5 and then
// 32. Rounding halves up would break the rows for 5 and 25, and truncating would break those for
// 13 and 15.
TEST_F(NpcControlTest, BoostedDamageHalvesToEvenTable) {
  const struct {
    int dame;
    int boosted;
  } cases[] = {{5, 6}, {10, 13}, {13, 17}, {15, 20}, {1, 1}, {0, 0}, {25, 32}, {40, 52}};
  for (const auto& c : cases) {
    EXPECT_EQ(fighter::BoostedDamage(c.dame, true), c.boosted) << c.dame;
    EXPECT_EQ(fighter::BoostedDamage(c.dame, false), c.dame) << c.dame;
  }
}

// A fighter starts at 1000 HP, so boosted damage of 15 leaves 1000 - 20 = 980. The training row
// keeps the boost on to show that the mode wins over it.
TEST_F(NpcControlTest, OnGetDameByMatchTable) {
  const struct {
    const char* name;
    fighter::GameMode mode;
    bool boost;
    int dame;
    int hpLeft;
  } cases[] = {
      {"plain", fighter::GameMode::ARCADE, false, 15, 985},
      {"boosted 15 takes 20", fighter::GameMode::ARCADE, true, 15, 980},
      {"boosted 5 takes 6", fighter::GameMode::VERSUS, true, 5, 994},
      {"training takes nothing", fighter::GameMode::TRANING, true, 15, 1000},
  };
  for (const auto& c : cases) {
    fighter::MatchRules rules;
    rules.gameMode = c.mode;
    rules.BoostPower = c.boost;
    NpcDuel d(QuietAIRow(), rules);
    d.n().OnGetDame(c.dame);
    EXPECT_EQ(d.n().HP(), c.hpLeft) << c.name;
  }
}

// The 100.4 row separates equality from a greater-or-equal test: KI above the maximum does not
// count as maximum.
TEST_F(NpcControlTest, IsMaxKiIsAnExactComparison) {
  NpcDuel d;
  const std::pair<float, bool> cases[] = {{100.0f, true}, {100.4f, false}, {99.9f, false}};
  for (const auto& [ki, max] : cases) {
    d.n().SetKI(ki);
    EXPECT_EQ(d.n().IsMaxKi(), max) << ki;
  }
}

// The level-up adds the difference between the two maxima to the current HP instead of refilling
// it: 400 + (1500 - 1000) = 900. Damage already taken is therefore carried into the new level.
TEST_F(NpcControlTest, PowerUpAddsTheGainInMaximumHp) {
  NpcDuel d(QuietAIRow(), {}, {TestLevel(1000), TestLevel(1500, 200.0f, "skin1")});
  d.n().SetHP(400);
  d.n().PowerUpLevel();
  EXPECT_EQ(d.n().currentPowerLevel, 1);
  EXPECT_EQ(d.n().maxHP, 1500);
  EXPECT_EQ(d.n().HP(), 900);
  EXPECT_EQ(d.n().maxKI, 200.0f);
  d.n().PowerUpLevel();  // the last level: nothing changes
  EXPECT_EQ(d.n().currentPowerLevel, 1);
  EXPECT_EQ(d.n().HP(), 900);
}

TEST_F(NpcControlTest, LevelZeroStartsAtHalfKiAndIsNamed) {
  NpcDuel d;
  EXPECT_EQ(d.n().KI(), 50.0f);
  EXPECT_EQ(d.n().HP(), 1000);
  EXPECT_EQ(d.n().gameObject().name(), "NPC_Tester");
  EXPECT_TRUE(d.n().IsIn(d.n().idleState));
}

// SetHP(0) runs the whole death rule before it returns, so the results can be read without
// stepping a frame. A survival chain with enemies left must neither end the battle nor put the
// player in the win pose.
TEST_F(NpcControlTest, DeathRoutingTable) {
  const struct {
    const char* name;
    fighter::GameMode mode;
    bool chainComplete;
    bool battleEnds;
  } cases[] = {
      {"arcade ends the battle", fighter::GameMode::ARCADE, false, true},
      {"survival, chain complete", fighter::GameMode::SURVIVAL, true, true},
      {"survival, chain not complete: next enemy", fighter::GameMode::SURVIVAL, false, false},
  };
  for (const auto& c : cases) {
    fighter::MatchRules rules;
    rules.gameMode = c.mode;
    NpcDuel d(QuietAIRow(), rules);
    // The hooks are replaced after the duel is built because its constructor installs a
    // showNewEnemy of its own. This one also notes which state the fighter is in when it is
    // called.
    fighter::BattleLink& link = engine::Engine::Current().State<fighter::BattleLink>();
    link.checkEndSurvivalMode = [&] { return c.chainComplete; };
    // The next enemy is announced before the fighter enters its dead state.
    link.showNewEnemy = [&] {
      d.matchCalls.emplace_back(d.n().IsIn(d.n().deadState) ? "ShowNewEnemy:dead" : "ShowNewEnemy:alive");
    };
    d.n().SetHP(0);
    EXPECT_TRUE(d.n().isDead()) << c.name;
    EXPECT_TRUE(d.n().IsIn(d.n().deadState)) << c.name << ": dead state entered either way";
    EXPECT_EQ(d.npcParts.Count("EndBattle:win"), c.battleEnds ? 1 : 0) << c.name;
    EXPECT_EQ(d.p().IsIn(d.p().winState), c.battleEnds) << c.name;
    EXPECT_EQ(d.matchCalls, c.battleEnds ? std::vector<std::string>{} : std::vector<std::string>{"ShowNewEnemy:alive"})
        << c.name;
  }
}

// The player's death puts the computer in its win state at once. The result is kept from the
// player's point of view, so a loss is recorded and no win with the 1000 HP left.
TEST_F(NpcControlTest, WinPoseRecordsTheLossWithoutRecordingAWin) {
  NpcDuel d;
  d.p().SetHP(0);
  EXPECT_TRUE(d.n().IsIn(d.n().winState));
  EXPECT_EQ(d.npcParts.Count("RecordLoss"), 1);
  EXPECT_EQ(d.npcParts.Count("RecordWin:1000"), 0);
}

// The body is thrown backwards, against its facing, at 500 units/s. One tick of friction takes off
// 300 / 30 = 10, leaving 490 units/s, which is a move of 490 / 30, about 16.3 units, to the left.
TEST_F(NpcControlTest, DeathInTheAirFacingRightFallsLeftAndSlows) {
  NpcDuel d;
  d.npcParts.position = {100.0f, 200.0f, 0.0f};
  d.n().isFacingRight = true;
  d.n().SetHP(0);
  ASSERT_TRUE(d.n().IsIn(d.n().deadState));
  EXPECT_EQ(d.n().deadState->_velocity.x, -500.0f);
  d.n().Tick();
  EXPECT_LT(d.npcParts.moves.back().x, 0.0f);
  // 300 units/s/s of horizontal friction: 10 units/s a frame
  EXPECT_NEAR(d.npcParts.moves.back().x, -490.0f / 30.0f, 1e-3f);
}

TEST_F(NpcControlTest, AHitCancelsAPendingDelayedAttack) {
  NpcDuel d;
  // 50 units from the player is inside the row's melee range of 70, so Idle picks an attack rather
  // than walking.
  d.npcParts.position = {50.0f, 0.0f, 0.0f};
  d.ai().currentTask = TaskIndex::WantToAtk;
  d.Frame();  // Idle thinking: combo step 0 after 0.1 s
  ASSERT_TRUE(d.ai().isChangingState);
  d.HitNpc(HitDataIndexName::ATK_COMBO_1);
  EXPECT_TRUE(d.n().IsIn(d.n().hitNormalState));
  EXPECT_FALSE(d.ai().isChangingState);
  EXPECT_EQ(d.ai().currentTask, TaskIndex::None);
  // 30 frames are a full second, ten times the 0.1 s delay, so an attack that had survived the hit
  // would show up here.
  for (int i = 0; i < 30; ++i) {
    d.Frame();
    EXPECT_FALSE(d.n().IsIn(d.n().atkComboState[0])) << "frame " << i;
  }
  EXPECT_TRUE(d.n().IsIn(d.n().idleState)) << "back to Idle after the stun";
}

// The counterpart of the cancelled attack: a plain state change leaves the delayed one pending. It
// fires when its 0.1 s are up, here three frames later, whatever state the fighter is in by then.
TEST_F(NpcControlTest, PendingAttackFiresIntoTheCurrentState) {
  NpcDuel d;
  d.npcParts.position = {50.0f, 0.0f, 0.0f};
  d.ai().currentTask = TaskIndex::WantToAtk;
  d.Frame();
  ASSERT_TRUE(d.ai().isChangingState);
  d.n().ChangeState(*d.n().moveState);  // something else meanwhile
  d.Frames(3);
  EXPECT_TRUE(d.n().IsIn(d.n().atkComboState[0]));
}

TEST_F(NpcControlTest, BlockTimeOnlyExtendsAndItsRemainderCarriesOver) {
  NpcDuel d;
  // A request replaces the remaining time only when it is longer, so 0.4 leaves 1.5 alone. Further
  // down, 0.8 is ignored against the 1.0 left after half a second of blocking, while 1.25 is
  // taken.
  d.n().SetBlockTime(1.5f);
  d.n().SetBlockTime(0.4f);
  EXPECT_EQ(d.n().blockTime, 1.5f);
  d.n().ChangeState(*d.n().blockState);
  d.Frames(15);  // 0.5 s
  EXPECT_TRUE(d.n().IsIn(d.n().blockState));
  d.HitNpc(HitDataIndexName::COUNTER);  // Broken: blocking does not stop it
  EXPECT_TRUE(d.n().IsIn(d.n().hitNormalState));
  EXPECT_NEAR(d.n().blockTime, 1.0f, 1e-4f) << "the remainder is kept";
  d.n().SetBlockTime(0.8f);
  EXPECT_NEAR(d.n().blockTime, 1.0f, 1e-4f);
  d.n().SetBlockTime(1.25f);
  EXPECT_EQ(d.n().blockTime, 1.25f);
  d.n().ChangeState(*d.n().blockState);
  int frames = 0;
  while (d.n().IsIn(d.n().blockState) && frames < 100) {
    d.Frame();
    ++frames;
  }
  // 1.25 s is 37.5 frames: after 37 about 0.017 s is left, and the 38th takes the timer below
  // zero.
  EXPECT_EQ(frames, 38) << "1.25 s of block, ended on the first frame below zero";
  EXPECT_TRUE(d.n().IsIn(d.n().idleState));
}

TEST_F(NpcControlTest, HitWhileBlockingAsksTheBlockThinking) {
  fighter::ConfigAIRecord row = QuietAIRow();
  // Rates of 100 take chance out of the decision, so the blocked hit leads to the counter-attack
  // on every run.
  row.block_counter_rate = 100;
  row.atk_combo_rate = 100;
  NpcDuel d(row);
  d.npcParts.position = {50.0f, 0.0f, 0.0f};
  d.n().SetBlockTime(1.0f);
  d.n().ChangeState(*d.n().blockState);
  // HitNpc calls OnGetHit directly and the player never enters an attack, so the alert is raised
  // by hand.
  d.ai().alertAtkCombo = true;
  const int hp = d.n().HP();
  d.HitNpc(HitDataIndexName::ATK_COMBO_1);
  EXPECT_EQ(d.n().HP(), hp) << "blocked";
  EXPECT_TRUE(d.n().IsIn(d.n().idleState)) << "strikes back through Idle";
  EXPECT_EQ(d.ai().currentTask, TaskIndex::WantToAtk);
}

// An alert lasts until the computer's next cycle has read it, then it is cleared. Since the player
// steps first, an attack is answered within the same frame. The fighter stands 200 units away,
// outside the melee range of 70 but inside the defend range raised to 300.
TEST_F(NpcControlTest, AnAlertIsSeenByExactlyOneCycle) {
  fighter::ConfigAIRecord row = QuietAIRow();
  row.counter_atk_rate = 100;
  row.defend_move_range = 300.0f;
  NpcDuel d(row);
  d.npcParts.position = {200.0f, 0.0f, 0.0f};
  d.ai().currentTask = TaskIndex::WantToAtk;
  d.Frame();  // out of melee range: Idle -> Move
  ASSERT_TRUE(d.n().IsIn(d.n().moveState));
  // The player attacks in its step; the computer's cycle after it sees the alert and blocks.
  d.Frame(testsupport::Press(&fighter::InputManager::attack));
  EXPECT_TRUE(d.n().IsIn(d.n().blockState));
  EXPECT_FALSE(d.ai().alertAtkCombo) << "cleared by the cycle";
  // Raised after the computer's cycle: seen by the next one only.
  d.n().ChangeState(*d.n().moveState);
  d.n().AlertAI(fighter::StateID::AtkComboStateID);
  d.n().Tick();
  EXPECT_TRUE(d.n().IsIn(d.n().blockState));
  // Back in Move with no new alert: a flag left over from the previous cycle would send the
  // fighter into a block again.
  d.n().ChangeState(*d.n().moveState);
  d.n().Tick();
  EXPECT_TRUE(d.n().IsIn(d.n().moveState)) << "not seen twice";
}

// The timer pushes when it is already below zero at the start of a tick, and otherwise counts
// down. With 0.11 drawn on the second tick, three more leave 0.11 - 0.1 = 0.01, the next goes to
// about -0.023, and the one after that pushes and draws the queued 0.
TEST_F(NpcControlTest, ClashPushTimerIntervals) {
  NpcDuel d;
  d.n().SetKI(100.0f);
  d.n().ChangeState(*d.n().ultimateMoveState);
  d.n().ultimateMoveState->hitUltimateMove = true;
  // The draws are served in this order, the first to the push on the second tick and the second to
  // the push on the seventh.
  engine::Random::QueueFloats({0.11f, 0.0f});
  const float dt = testsupport::RecordingParts::kDt;
  std::vector<float> timers;
  for (int i = 0; i < 7; ++i) {
    d.n().Tick();
    timers.push_back(d.n()._pushUltimateMoveSpd);
  }
  // 0 from construction: the first frame only counts down, the second pushes.
  EXPECT_NEAR(timers[0], -dt, 1e-6f);
  EXPECT_NEAR(timers[1], 0.11f, 1e-6f);
  EXPECT_NEAR(timers[2], 0.11f - dt, 1e-6f);
  EXPECT_NEAR(timers[4], 0.11f - 3 * dt, 1e-5f);
  EXPECT_LT(timers[5], 0.0f);
  EXPECT_NEAR(timers[6], 0.0f, 1e-6f) << "pushed again with a 0 s interval";
}

// A queued value far above the range comes back as the range's upper end, which exposes the limit
// without reading it from the code.
TEST_F(NpcControlTest, ClashPushIntervalIsAtMostFourTenthsOfASecond) {
  NpcDuel d;
  d.n().SetKI(100.0f);
  d.n().ChangeState(*d.n().ultimateMoveState);
  d.n().ultimateMoveState->hitUltimateMove = true;
  engine::Random::QueueFloats({1e6f});  // the top of whatever range is asked
  d.n().Tick();                         // counts down from 0
  d.n().Tick();                         // pushes, and draws the next interval
  EXPECT_FLOAT_EQ(d.n()._pushUltimateMoveSpd, 0.4f);
}

// The same state on the player's side vibrates, shows the push button and cancels the vibration on
// exit. Here a clash is started, run and left, so entry, clash and exit are all covered for the
// computer.
TEST_F(NpcControlTest, ClashSideEffectsStayOnThePlayersSide) {
  NpcDuel d;
  d.n().SetKI(100.0f);
  d.n().ChangeState(*d.n().ultimateMoveState);
  // The second flag starts the clash. The third, used in the losing-hit tests, marks it as lost.
  const fighter::SuperSkillReloadParam clash(false, true, false);
  d.n().ultimateMoveState->ReloadState(&clash);
  d.Frames(3);
  d.n().ChangeState(*d.n().idleState);
  EXPECT_EQ(d.npcParts.Count("Vibrate"), 0);
  EXPECT_EQ(d.npcParts.Count("CancelVibrate"), 0);
  EXPECT_EQ(d.npcParts.Count("ShowPushButton"), 0);
  EXPECT_TRUE(d.npcParts.events.empty());
}

TEST_F(NpcControlTest, MissingHitsAreCheckedTable) {
  // The computer's level lacks the hits named; each path logs and leaves the fight intact.
  const struct {
    const char* name;
    HitDataIndexName missing;
    bool playerBlocks;
  } cases[] = {
      {"a missing melee hit", HitDataIndexName::ATK_COMBO_2, false},
      {"a missing melee hit on a blocking player", HitDataIndexName::ATK_COMBO_2, true},
  };
  for (const auto& c : cases) {
    fighter::CharacterInfo level = TestLevel();
    // The hit is removed from the computer's level alone, and the duel is built afterwards from
    // the changed copy.
    std::erase_if(level.hitDataList, [&](const fighter::HitData& h) { return h.index == c.missing; });
    NpcDuel d(QuietAIRow(), {}, {level});
    if (c.playerBlocks) d.p().ChangeState(*d.p().blockState);
    d.n().ChangeState(*d.n().atkComboState[1]);
    d.n().SetHitDataIndex(c.missing);
    const auto spawns = d.npcParts.spawns.size();
    d.n().hitOpponent({50.0f, 0.0f, 0.0f});
    EXPECT_EQ(d.p().HP(), 1000) << c.name;
    EXPECT_EQ(d.npcParts.spawns.size(), spawns) << c.name;
    // Neither flag may be set: a hit that could not be looked up counts as neither landed nor
    // blocked.
    EXPECT_FALSE(d.n().atkComboState[1]->_isHitOP || d.n().atkComboState[1]->_isHitBlock) << c.name;
    EXPECT_TRUE(LogContains(std::string(fighter::ToString(c.missing)))) << c.name;
  }
}

// Both lookups happen in the middle of a state, so a failed one must still leave the fighter
// somewhere sensible. The counter stays active but deals nothing, and the lost clash falls back to
// Idle instead of waiting for a hit that cannot come.
TEST_F(NpcControlTest, MissingCounterAndLosingHits) {
  fighter::CharacterInfo level = TestLevel();
  std::erase_if(level.hitDataList, [](const fighter::HitData& h) {
    return h.index == HitDataIndexName::COUNTER || h.index == HitDataIndexName::ULTIMATE_MOVE_LOSE;
  });
  {
    NpcDuel d(QuietAIRow(), {}, {level});
    d.n().ChangeState(*d.n().counterState);
    d.HitNpc(HitDataIndexName::ATK_COMBO_1);  // countered, but no answer to give
    EXPECT_EQ(d.p().HP(), 1000);
    EXPECT_TRUE(d.n().counterState->counterActive);
  }
  {
    NpcDuel d(QuietAIRow(), {}, {level});
    d.n().SetKI(100.0f);
    d.n().ChangeState(*d.n().ultimateMoveState);
    const fighter::SuperSkillReloadParam lost(false, false, true);
    d.n().ultimateMoveState->ReloadState(&lost);
    EXPECT_TRUE(d.n().IsIn(d.n().idleState)) << "out of the clash without the losing hit";
    EXPECT_EQ(d.npcParts.Count("HidePushButton"), 1);
  }
  EXPECT_TRUE(LogContains("COUNTER"));
  EXPECT_TRUE(LogContains("ULTIMATE_MOVE_LOSE"));
}

TEST_F(NpcControlTest, TrainingStaysInIdleSafely) {
  fighter::MatchRules rules;
  rules.gameMode = fighter::GameMode::TRANING;
  // No AI row is given, so the brain has no parameters. It must sit through 90 frames, three
  // seconds, without choosing a task or logging a fallback to default values.
  NpcDuel d(std::nullopt, rules);
  EXPECT_FALSE(d.ai().hasAiParam());
  d.Frames(90);
  EXPECT_TRUE(d.n().IsIn(d.n().idleState));
  d.HitNpc(HitDataIndexName::ATK_COMBO_1);
  // Training removes the damage but not the reaction: HP stays at 1000 while the stun still plays.
  EXPECT_EQ(d.n().HP(), 1000);
  EXPECT_TRUE(d.n().IsIn(d.n().hitNormalState));
  d.Frames(30);
  EXPECT_TRUE(d.n().IsIn(d.n().idleState));
  EXPECT_FALSE(LogContains("default AI"));
}

// Move resumes from the velocity it had when it was last left, not from the body's current one.
TEST_F(NpcControlTest, MoveKeepsItsOwnVelocityBetweenVisits) {
  NpcDuel d;
  d.npcParts.position = {300.0f, 0.0f, 0.0f};
  d.ai().currentTask = TaskIndex::WantToAtk;
  d.Frame();  // Idle -> Move
  ASSERT_TRUE(d.n().IsIn(d.n().moveState));
  d.Frames(3);
  const float kept = d.n().moveState->_velocity.x;
  EXPECT_LT(kept, 0.0f) << "walking left towards the player";
  d.n().ChangeState(*d.n().idleState);
  // Starting from this 500 instead, one tick would give 500 - 800 * 2/3, about -33 units/s, or a
  // move of only 1.1 units, far outside the tolerance below.
  d.npcParts.lastVelocity = {500.0f, 0.0f};  // what the player's twin would take on entry
  d.n().Tick();                              // Idle: the task walks again
  ASSERT_TRUE(d.n().IsIn(d.n().moveState));
  d.n().Tick();
  // Lerp(kept, -300, 20/30)
  const float expected = kept + (-300.0f - kept) * (2.0f / 3.0f);
  EXPECT_NEAR(d.npcParts.moves.back().x, expected / 30.0f, 1e-3f);
}

// Eight ticks are 0.27 s, past changeTime, and three more make 0.37 s, still short of endTime. The
// step therefore has time to ask again, and the restored task shows whether it did. Entering the
// state anew, even from itself, must rearm the question.
TEST_F(NpcControlTest, ComboStepAsksTheAIOncePerEntry) {
  NpcDuel d;
  d.ai().currentTask = TaskIndex::WantToAtk;
  d.n().ChangeState(*d.n().atkComboState[3]);
  d.n().SetHitDataIndex(fighter::HitDataIndexName::NONE);
  // changeTime 0.2 s, endTime 0.5 s: the last step that missed clears the task once.
  for (int i = 0; i < 8; ++i) d.n().Tick();
  ASSERT_TRUE(d.n().IsIn(d.n().atkComboState[3]));
  EXPECT_EQ(d.ai().currentTask, TaskIndex::None);
  d.ai().currentTask = TaskIndex::WantToAtk;
  for (int i = 0; i < 3; ++i) d.n().Tick();
  ASSERT_TRUE(d.n().IsIn(d.n().atkComboState[3]));
  EXPECT_EQ(d.ai().currentTask, TaskIndex::WantToAtk) << "not asked twice in one entry";
  d.n().ChangeState(*d.n().atkComboState[3]);  // entered again
  for (int i = 0; i < 8; ++i) d.n().Tick();
  EXPECT_EQ(d.ai().currentTask, TaskIndex::None) << "asked again after a new entry";
}

}  // namespace
