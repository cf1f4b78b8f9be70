// The beam: repeated and final hits, and the clash between two beams.

#include <gtest/gtest.h>

#include <vector>

#include "tests/battle/skills/skill_scene.h"

namespace {

/// Stands in for an owner's ultimate: records what the beam tells it, and may despawn the beam on a loss.
class BeamListener : public fighter::BasicState {
 public:
  BeamListener() : BasicState(fighter::StateID::UltimateMoveStateID) {}
  struct Told {
    // The flags of one message: (false, true, false) reports that the beams have met, (true, true,
    // true) a lost clash and (true, false, false) an ordinary end.
    bool end, hit, lose;
  };
  std::vector<Told> told;
  // Left null, the listener only records and the beam stays spawned after a loss.
  engine::SpawnPool* despawnOnLoss = nullptr;
  engine::GameObject* beam = nullptr;
  void ReloadState(const fighter::ReloadStateParam* param) override {
    const auto* p = fighter::ReloadParamAs<fighter::SuperSkillReloadParam>(param);
    // Parameters of another kind do not convert and are ignored.
    if (p == nullptr) return;
    told.push_back({p->isEndSkill, p->isHitSuperSkill, p->isLosehitFight});
    // This runs inside the beam's own call, so the beam goes back to the pool while its step is
    // still under way. The message is recorded first and is counted even then.
    if (p->isLosehitFight && despawnOnLoss != nullptr) despawnOnLoss->Despawn(*beam);
  }
  // A message counts only when all three flags match, so a lost clash is not also counted as an
  // ordinary end.
  [[nodiscard]] int Count(bool end, bool hit, bool lose) const {
    int n = 0;
    for (const Told& t : told) n += (t.end == end && t.hit == hit && t.lose == lose) ? 1 : 0;
    return n;
  }
};

class VorpelTest : public testsupport::SkillScene {
 protected:
  // The listeners are put in place directly, without a state change, so that what the beams tell
  // their owners arrives here.
  VorpelTest() {
    duel->p().currentState = &playerUltimate;
    duel->n().currentState = &npcUltimate;
  }
  // The listeners are members of this class and die before the base class releases the duel, so
  // the fighters must stop pointing at them first.
  ~VorpelTest() override {
    duel->p().currentState = duel->p().idleState;
    duel->n().currentState = duel->n().idleState;
  }
  BeamListener playerUltimate;
  BeamListener npcUltimate;
};

TEST_F(VorpelTest, FiveRepeatedHitsAtLeast015SecondsApartThenTheFinalHit) {
  Box({150, 0}, {20, 60}, kP2Hurt, &duel->n());
  auto beam = Launch<fighter::Vorpel>(kBeam, duel->p(), {0, 0}, 0.0f);
  std::vector<float> hitTimes;
  int hp = duel->n().HP();
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames(1);
    // A change in HP marks a hit; two hits within one frame would be recorded as one time.
    if (duel->n().HP() != hp) {
      hitTimes.push_back(engine::Time::time());
      hp = duel->n().HP();
    }
  }
  ASSERT_EQ(hitTimes.size(), 6u);
  // Compares the five repeated hits with each other; the gap before the final hit is not checked.
  // At 30 frames a second 0.15 s is 4.5 frames, so the hits are at least 5 frames apart.
  for (std::size_t i = 1; i < 5; ++i) EXPECT_GT(hitTimes[i] - hitTimes[i - 1], 0.15f - 1e-4f) << i;
  EXPECT_EQ(duel->n().HP(), 1000 - 5 * 10 - 80) << "five repeated hits and one final hit";
  EXPECT_TRUE(beam->isEndSkill);
  EXPECT_EQ(playerUltimate.Count(true, false, false), 1);
  EXPECT_EQ(duel->playerParts.Spawned(std::string(fighter::effect_names::kHitSparkSmall)), 6);
}

TEST_F(VorpelTest, FinalHitLandsOncePerFighterWhateverItsHurtboxes) {
  // Three overlapping hurtboxes, all of one fighter: the damage must stay at 50 + 80 = 130, as
  // with a single box.
  Box({150, 0}, {20, 60}, kP2Hurt, &duel->n());
  Box({160, 0}, {20, 60}, kP2Hurt, &duel->n());
  Box({170, 0}, {20, 60}, kP2Hurt, &duel->n());
  auto beam = Launch<fighter::Vorpel>(kBeam, duel->p(), {0, 0}, 0.0f);
  RunFor(3.0);
  EXPECT_EQ(duel->n().HP(), 1000 - 5 * 10 - 80);
  EXPECT_EQ(playerUltimate.Count(true, false, false), 1);
  EXPECT_EQ(beam->hitTime, 5);
}

struct TwoBeams {
  engine::Ref<fighter::Vorpel> left;
  engine::Ref<fighter::Vorpel> right;
};

class BeamClash : public VorpelTest {
 protected:
  /// The player's beam from x = 0 to the right, the opponent's from x = 200 to the left,
  /// each fighter's hurtbox behind its own beam (in the other beam's line unless `playerHidden`).
  TwoBeams Launch2(bool playerHidden = false) {
    // Hidden, the hurtbox sits at y = 400, far above a beam 40 high that runs along y = 0.
    Box({-20.0f, playerHidden ? 400.0f : 0.0f}, {20, 60}, kP1Hurt, &duel->p());
    Box({220, 0}, {20, 60}, kP2Hurt, &duel->n());
    TwoBeams b;
    b.left = Launch<fighter::Vorpel>(kBeam, duel->p(), {0, 0}, 0.0f);
    b.right = Launch<fighter::Vorpel>(kBeam, duel->n(), {200, 0}, 180.0f);
    return b;
  }
};

TEST_F(BeamClash, EqualSpeedsHoldStill) {
  TwoBeams b = Launch2();
  // Two beams growing at 300 a second close the 200 units between them in at most a third of a
  // second, so by now they have met.
  RunFor(0.5);
  ASSERT_TRUE(b.left->canHitOp);
  ASSERT_TRUE(b.right->canHitOp);
  EXPECT_EQ(playerUltimate.Count(false, true, false), 1) << "the owner shows the push control";
  EXPECT_EQ(npcUltimate.Count(false, true, false), 1);
  // Both lengths are taken after the meeting; a further second at equal speeds must change
  // neither.
  const float l = b.left->currentDistance;
  const float r = b.right->currentDistance;
  RunFor(1.0);
  EXPECT_FLOAT_EQ(b.left->currentDistance, l);
  EXPECT_FLOAT_EQ(b.right->currentDistance, r);
  EXPECT_EQ(duel->n().HP(), 1000);
}

TEST_F(BeamClash, PushedBelowItsCapsTheBeamLoses) {
  TwoBeams b = Launch2();
  RunFor(0.5);
  ASSERT_TRUE(b.left->canHitOp);
  b.right->OwnerPushSpeed(300.0f);  // the opponent pushes: the left beam shrinks at 300 a second
  float shortest = b.left->currentDistance;
  for (int frame = 0; frame < 60 && playerUltimate.Count(true, true, true) == 0; ++frame) {
    RunFrames(1);
    // Keeps the last length before the loss is told. Shrinking by 10 units a frame, a beam of 100
    // would come down to 30 and then 20: 30 is kept, and 20 is under the caps' 10 + 12 = 22.
    if (playerUltimate.Count(true, true, true) == 0) shortest = b.left->currentDistance;
  }
  // The beam stays spawned here, so the loss may be told more than once.
  ASSERT_GE(playerUltimate.Count(true, true, true), 1);
  EXPECT_GE(shortest, 22.0f) << "no loss while the beam is at least its two caps long";
  EXPECT_LT(b.left->currentDistance, 22.0f);
  EXPECT_EQ(npcUltimate.Count(true, true, true), 0);
}

TEST_F(BeamClash, ALostBeamDespawnedByItsOwnerStopsItsStep) {
  TwoBeams b = Launch2();
  RunFor(0.5);
  playerUltimate.despawnOnLoss = pool.get();
  // The listener needs the beam itself to hand it back to the pool, so this is set after launch
  // and before the push that causes the loss.
  playerUltimate.beam = &b.left->gameObject();
  b.right->OwnerPushSpeed(300.0f);
  for (int frame = 0; frame < 60 && playerUltimate.Count(true, true, true) == 0; ++frame) {
    // Measured anew before each frame, so the check below covers just the one frame in which the
    // loss happens.
    const float before = b.right->currentDistance;
    RunFrames(1);
    if (playerUltimate.Count(true, true, true) == 1) {
      // the lost beam pushed nothing after its despawn: the winner grew at its own speed
      EXPECT_NEAR(b.right->currentDistance - before, b.right->currentSpeed / 30.0f, 1e-3f);
    }
  }
  EXPECT_EQ(playerUltimate.Count(true, true, true), 1) << "told once: the beam was returned";
  EXPECT_FALSE(b.left->IsSpawned());
}

TEST_F(BeamClash, OneSidedLookAheadGivesNoClash) {
  TwoBeams b = Launch2(true);  // the player's hurtbox is out of the opponent's beam's line
  RunFor(0.5);
  // The left beam has found its opponent ahead, yet without the same finding from the right beam
  // neither side enters the clash.
  EXPECT_TRUE(b.left->isCheckHitKiBeam);
  EXPECT_FALSE(b.left->canHitOp);
  EXPECT_FALSE(b.right->canHitOp);
  EXPECT_EQ(playerUltimate.Count(false, true, false), 0);
  RunFor(1.5);
  EXPECT_LT(duel->n().HP(), 1000) << "the beams pass each other: the player's beam reaches the opponent";
}

}  // namespace
