// Both halves of a melee hit: the player's combo step strikes the stand-in
// opponent, and the opponent's hits strike the player.

#include <gtest/gtest.h>

#include "tests/battle/support/duel.h"
#include "tests/support/headless_engine.h"

namespace {

using fighter::HitDataIndexName;
using fighter::HitType;
using testsupport::Duel;

class HitRules : public testsupport::HeadlessEngineTest {};

enum class Victim { Block, Counter, Idle };
// The values index the want array in HitMatrix, so a value added or moved here needs the same
// change there.
enum class After { Block, CounterFired, HitNormal, HitHard };

// Returns a reference into the fighter's own first-level list, so writing through it changes the
// hit that the fight will use, while a test that copies the result leaves the fighter as it was.
// The first match wins, and a missing hit throws, which fails the test.
fighter::HitData& HitOf(fighter::FighterControl& f, HitDataIndexName index) {
  for (auto& h : f.levelPowerInfo[0].hitDataList) {
    if (h.index == index) return h;
  }
  throw std::runtime_error("no hit");
}

// Each row edits the player's first combo hit, puts the opponent in its state, enters the combo
// step and lands the hit, then checks both sides.
TEST_F(HitRules, HitMatrix) {
  struct Case {
    HitType type;
    Victim victim;
    bool breakBlock, canCounter;
    int victimDamage;
    After after;
    bool spark;          // the attacker's landed spark and sound
    bool toldBlocked;    // the attacker's combo step told it was blocked (block spark, HIT_3)
    int attackerDamage;  // the counter's answer
  };
  using H = HitType;
  using V = Victim;
  using A = After;
  // A block stops Normal and Hard hits, but Broken goes through for 10. breakBlock does not bring
  // damage through a block; it only changes what the attacker is told, from blocked to landed. A
  // counter fires only if canCounter is set and the type is not Broken: a Normal hit then costs
  // the victim 0 and the attacker 25, while a Broken one deals its 10 with neither spark nor block
  // notice.
  const Case cases[] = {
      {H::Normal, V::Idle, false, false, 10, A::HitNormal, true, false, 0},
      {H::Normal, V::Idle, true, true, 10, A::HitNormal, true, false, 0},
      {H::Hard, V::Idle, false, true, 10, A::HitHard, true, false, 0},
      {H::Broken, V::Idle, false, false, 10, A::HitNormal, true, false, 0},
      {H::Normal, V::Block, false, false, 0, A::Block, false, true, 0},
      {H::Normal, V::Block, true, false, 0, A::Block, true, false, 0},
      {H::Hard, V::Block, false, true, 0, A::Block, false, true, 0},
      {H::Hard, V::Block, true, true, 0, A::Block, true, false, 0},
      {H::Broken, V::Block, false, false, 10, A::HitNormal, false, true, 0},
      {H::Broken, V::Block, true, false, 10, A::HitNormal, true, false, 0},
      {H::Normal, V::Counter, false, true, 0, A::CounterFired, false, false, 25},
      {H::Normal, V::Counter, true, true, 0, A::CounterFired, false, false, 25},
      {H::Hard, V::Counter, false, true, 0, A::CounterFired, false, false, 25},
      {H::Normal, V::Counter, false, false, 10, A::HitNormal, true, false, 0},
      {H::Hard, V::Counter, false, false, 10, A::HitHard, true, false, 0},
      {H::Broken, V::Counter, false, true, 10, A::HitNormal, false, false, 0},
  };
  int row = 0;
  for (const Case& c : cases) {
    ++row;
    // A new Duel for each row, so HP starts at 1000 and the recorded counts hold nothing from
    // earlier rows.
    Duel d;
    fighter::HitData& h = HitOf(d.p(), HitDataIndexName::ATK_COMBO_1);
    h.hitType = c.type;
    h.canBreakBlock = c.breakBlock;
    h.canCounter = c.canCounter;
    if (c.victim == V::Block) d.n().ChangeState(*d.n().blockState);
    if (c.victim == V::Counter) d.n().ChangeState(*d.n().counterState);
    d.p().ChangeState(*d.p().atkComboState[0]);
    // Taken after the combo step is entered, so that the difference counts only what the hit
    // itself spawns.
    const int sparksBefore = d.playerParts.Spawned(h.hitFx);
    // hitOpponent is given only a position, so the index set here decides which hit lands.
    d.p().SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
    d.p().hitOpponent({95.0f, 0.0f, 0.0f});

    EXPECT_EQ(1000 - d.n().HP(), c.victimDamage) << "row " << row;
    // In the order of After, whose value is the index below.
    const fighter::BasicState* want[] = {d.n().blockState, d.n().counterState, d.n().hitNormalState,
                                         d.n().hitHardState};
    EXPECT_TRUE(d.n().IsIn(want[static_cast<int>(c.after)])) << "row " << row;
    if (c.after == A::CounterFired) {
      EXPECT_TRUE(d.n().counterState->counterActive) << "row " << row;
      // The opponent's side shows this effect when a Normal hit is countered, but not for a Hard
      // one.
      EXPECT_EQ(d.npcParts.Spawned(h.hitFx), c.type == H::Normal ? 1 : 0) << "row " << row << ": counter spark";
    }
    EXPECT_EQ(d.playerParts.Spawned(h.hitFx) - sparksBefore, c.spark ? 1 : 0) << "row " << row;
    EXPECT_EQ(d.playerParts.Heard(fighter::SoundIndex::HIT_1), c.spark ? 1 : 0) << "row " << row;
    const auto* step = d.p().atkComboState[0];
    // A counter's answer throws the player out of the combo step, so the step's flags are checked
    // only in rows without one.
    if (c.attackerDamage > 0) {
      EXPECT_TRUE(d.In(d.p().hitNormalState)) << "row " << row << ": the answer moved the attacker";
    } else {
      EXPECT_EQ(step->_isHitOP, c.spark) << "row " << row;
      EXPECT_EQ(step->_isHitBlock, c.toldBlocked) << "row " << row;
    }
    EXPECT_EQ(d.playerParts.Count("SpawnBlockFX"), c.toldBlocked ? 1 : 0) << "row " << row;
    EXPECT_EQ(1000 - d.p().HP(), c.attackerDamage) << "row " << row;
  }
}

// Only HELL in arcade raises the damage, in line with a factor of 1.2 that loses its fraction: 25
// becomes 30, and 7 gives 8.4, taken as 8. Training takes nothing off HP at either difficulty.
TEST_F(HitRules, DamageRuleTable) {
  struct Case {
    fighter::GameMode mode;
    fighter::GameDifficult difficulty;
    int dame, taken;
  };
  using M = fighter::GameMode;
  using D = fighter::GameDifficult;
  const Case cases[] = {
      {M::ARCADE, D::HELL, 25, 30}, {M::ARCADE, D::HELL, 7, 8},   {M::ARCADE, D::HARD, 25, 25},
      {M::ARCADE, D::EASY, 7, 7},   {M::TRANING, D::HELL, 25, 0}, {M::TRANING, D::EASY, 7, 0},
  };
  for (const Case& c : cases) {
    Duel d({testsupport::TestLevel()}, {.gameMode = c.mode, .difficulty = c.difficulty});
    // A copy handed straight to OnGetHit, so the new damage does not touch the opponent's own
    // list.
    fighter::HitData hit = HitOf(d.n(), HitDataIndexName::ATK_COMBO_1);
    hit.dame = c.dame;
    d.p().OnGetHit(hit, {});
    EXPECT_EQ(1000 - d.p().HP(), c.taken) << c.dame << " at difficulty " << static_cast<int>(c.difficulty);
    EXPECT_TRUE(d.In(d.p().hitNormalState)) << "hit reactions play in training too";
  }
}

TEST_F(HitRules, LethalHitLeavesThePlayerDead) {
  Duel d;
  d.p().SetHP(5);
  fighter::HitData hit = HitOf(d.n(), HitDataIndexName::SUPER_ATK_1);
  d.p().OnGetHit(hit, {});
  EXPECT_TRUE(d.p().isDead());
  EXPECT_TRUE(d.In(d.p().deadState));
  EXPECT_EQ(d.playerParts.Count("EndBattle:lose"), 1);
  // No frame has run since the hit, so the opponent's win has to be set within the same call.
  EXPECT_TRUE(d.n().IsIn(d.n().winState));
  EXPECT_EQ(d.playerParts.Count("StartShowDeadOne"), 1) << "dead on the ground at once";
  // A further hit on a dead fighter must not report the loss a second time.
  d.p().OnGetHit(hit, {});
  EXPECT_TRUE(d.In(d.p().deadState));
  EXPECT_EQ(d.playerParts.Count("EndBattle:lose"), 1);
}

TEST_F(HitRules, SecondHitWhileStunnedRestartsTheStun) {
  Duel d;
  const fighter::HitData hit = HitOf(d.n(), HitDataIndexName::ATK_COMBO_1);
  d.p().OnGetHit(hit, {});
  // Long enough for the stun's clock to move, yet short enough to stay in it; otherwise the zero
  // checked below would prove nothing.
  d.Frames(8);
  ASSERT_TRUE(d.In(d.p().hitNormalState));
  // Entering a state alerts the opponent, so an unchanged count shows that the second hit did not
  // go through ChangeState.
  const auto alerts = d.n().alerts.size();
  d.p().OnGetHit(hit, {});
  EXPECT_FLOAT_EQ(d.p().hitNormalState->_runStateTime, 0.0f);
  EXPECT_EQ(d.n().alerts.size(), alerts) << "re-triggered, not re-entered";
  EXPECT_EQ(d.playerParts.Count("SortingOrder:0"), 1);
  d.Frames(13);
  EXPECT_TRUE(d.In(d.p().idleState));
  EXPECT_EQ(d.playerParts.Count("SortingOrder:2"), 1);
}

TEST_F(HitRules, FeedbackByDirectionAndVibrateSetting) {
  struct Case {
    fighter::HitDirection direction;
    bool vibrateOn;
    int shakes, impacts;
  };
  using Dir = fighter::HitDirection;
  // The shake depends on direction alone, the impact on direction and setting together: Vertical
  // with vibration off still shakes once but gives no impact.
  const Case cases[] = {{Dir::Horizontal, true, 1, 1}, {Dir::Vertical, false, 1, 0}, {Dir::None, true, 0, 0}};
  for (const Case& c : cases) {
    Duel d;
    d.playerParts.vibrateOn = c.vibrateOn;
    fighter::HitData hit = HitOf(d.n(), HitDataIndexName::ATK_COMBO_1);
    hit.hitDirection = c.direction;
    d.p().OnGetHit(hit, {});
    EXPECT_EQ(d.playerParts.Count("ShakeShort"), c.shakes);
    EXPECT_EQ(d.playerParts.Count("ImpactLight"), c.impacts);
    EXPECT_EQ(d.p().HP(), 990) << "a None hit still deals damage";
  }
}

TEST_F(HitRules, MissingHitsAreCheckedBeforeUse) {
  Duel d;
  // The cast picks the overload that takes a pointer.
  d.p().OnGetHit(static_cast<const fighter::HitData*>(nullptr), {});
  EXPECT_TRUE(LogContains("without hit data"));
  EXPECT_TRUE(d.In(d.p().idleState));
  d.p().SetHitDataIndex(HitDataIndexName::SUPER_ATK_2);  // no move deals it
  d.p().hitOpponent({});
  EXPECT_EQ(d.n().HP(), 1000);
  // a counter whose own COUNTER hit is missing still fires, and nothing is turned back
  std::erase_if(d.n().levelPowerInfo[0].hitDataList,
                [](const fighter::HitData& h) { return h.index == HitDataIndexName::COUNTER; });
  // The opponent must be in its counter before the player's hit lands, or that hit would simply
  // deal damage.
  d.n().ChangeState(*d.n().counterState);
  d.p().ChangeState(*d.p().atkComboState[0]);
  d.p().SetHitDataIndex(HitDataIndexName::ATK_COMBO_1);
  d.p().hitOpponent({});
  EXPECT_TRUE(d.n().counterState->counterActive);
  EXPECT_EQ(d.p().HP(), 1000);
  EXPECT_TRUE(LogContains("COUNTER"));
}

// Both COUNTER hits are made Normal and counterable, so each answer could itself set off the other
// side's counter. The exchange has to stop after one answer, which takes 25 from the opponent.
TEST_F(HitRules, TwoArmedCountersDoNotAnswerEachOtherForEver) {
  Duel d;
  HitOf(d.p(), HitDataIndexName::COUNTER).canCounter = true;
  HitOf(d.n(), HitDataIndexName::COUNTER).canCounter = true;
  HitOf(d.p(), HitDataIndexName::COUNTER).hitType = HitType::Normal;
  HitOf(d.n(), HitDataIndexName::COUNTER).hitType = HitType::Normal;
  d.p().ChangeState(*d.p().counterState);
  d.n().ChangeState(*d.n().counterState);
  d.p().OnGetHit(HitOf(d.n(), HitDataIndexName::ATK_COMBO_1), {});
  // the player's counter answers; the opponent's armed counter takes the answer as damage
  EXPECT_TRUE(d.p().counterState->counterActive);
  EXPECT_EQ(d.p().HP(), 1000);
  EXPECT_EQ(d.n().HP(), 975);
  EXPECT_TRUE(d.n().IsIn(d.n().hitNormalState));
}

TEST_F(HitRules, BlockedCounterLungeTriggersTheCounter) {
  Duel d;
  d.n().ChangeState(*d.n().blockState);
  d.p().ChangeState(*d.p().counterState);
  d.p().SetHitDataIndex(HitDataIndexName::COUNTER_ATK);
  d.p().hitOpponent({});
  // Here the counter belongs to the attacker: its lunge is blocked without damage, and its own
  // counterState becomes active.
  EXPECT_TRUE(d.p().counterState->counterActive);
  EXPECT_EQ(d.n().HP(), 1000);
}

}  // namespace
