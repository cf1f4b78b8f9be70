// The KI blast on the effect pool and the physics world.

#include <gtest/gtest.h>

#include "tests/battle/skills/skill_scene.h"

namespace {

class KiBlastTest : public testsupport::SkillScene {
 protected:
  // A running total for the player's small hit sparks; a test that fires several times compares
  // the totals before and after each shot.
  int Sparks() const { return duel->playerParts.Spawned(std::string(fighter::effect_names::kHitSparkSmall)); }
};

TEST_F(KiBlastTest, ExpiredBlastLeavesNoSpark) {
  // Nothing is placed in this test for the blast to strike, so only its lifetime can end it.
  auto blast = Launch<fighter::KiBlast>(kBlast, duel->p(), {0, 500}, 0.0f);
  RunFor(4.9);
  EXPECT_EQ(pool->SpawnedCount(kBlast), 1);
  RunFor(0.2);
  EXPECT_EQ(pool->SpawnedCount(kBlast), 0) << "returned after its 5 s";
  EXPECT_EQ(Sparks(), 0);
}

TEST_F(KiBlastTest, StruckTargetsTable) {
  struct Case {
    const char* name;
    bool hurtbox;
    int damage, sparks;
  };
  const Case cases[] = {{"a wall: spark, no damage", false, 0, 1}, {"a hurtbox: damage and spark", true, 10, 1}};
  for (const Case& c : cases) {
    // Both cases use the same box on the same layer; only the HitboxArea tied to the opponent
    // differs. Its near face is at x = 95, well inside the blast's reach.
    auto target = Box({100, 0}, {10, 40}, kP2Hurt, c.hurtbox ? &duel->n() : nullptr);
    const int before = duel->n().HP();
    const int sparks = Sparks();
    Launch<fighter::KiBlast>(kBlast, duel->p(), {0, 0}, 0.0f);
    RunFor(0.3);  // 150 units at 500 per second
    EXPECT_EQ(pool->SpawnedCount(kBlast), 0) << c.name;
    EXPECT_EQ(before - duel->n().HP(), c.damage) << c.name;
    EXPECT_EQ(Sparks() - sparks, c.sparks) << c.name;
    // The box is removed at once and a frame is run, so the next case's blast meets only its own
    // target.
    engine::GameObject::DestroyImmediate(target);
    RunFrames(1);
  }
}

TEST_F(KiBlastTest, BlastAgainstBlastBothVanish) {
  Launch<fighter::KiBlast>(kBlast, duel->p(), {0, 0}, 0.0f);
  // Turned by 180 degrees to fly at the first one: 100 units closing at 1000 a second takes about
  // 0.1 s, half the time run below.
  Launch<fighter::KiBlast>(kBlast, duel->n(), {100, 0}, 180.0f);
  RunFor(0.2);
  EXPECT_EQ(pool->SpawnedCount(kBlast), 0);
  EXPECT_EQ(duel->n().HP(), 1000);
  EXPECT_EQ(duel->p().HP(), 1000);
}

TEST_F(KiBlastTest, ReusedBlastKeepsItsOwnLifetime) {
  // A single instance in the pool forces the second launch to reuse the blast that struck the
  // wall.
  pool->AddSubPool(kBlast, 1);
  auto wall = Box({60, 0}, {10, 40}, kP2Hurt);
  Launch<fighter::KiBlast>(kBlast, duel->p(), {0, 0}, 0.0f);
  RunFor(0.2);
  ASSERT_EQ(pool->SpawnedCount(kBlast), 0) << "the first spawn struck the wall";
  engine::GameObject::DestroyImmediate(wall);
  RunFor(1.0);
  // This launch comes 1.2 s after the first. The check after another 4.5 s is thus 5.7 s after the
  // first launch but only 4.5 s into this one, and the last check is at 5.1 s.
  Launch<fighter::KiBlast>(kBlast, duel->p(), {0, 500}, 0.0f);
  ASSERT_EQ(pool->DespawnedCount(kBlast), 0) << "the same instance serves the second spawn";
  RunFor(4.5);  // past the first spawn's 5 s
  EXPECT_EQ(pool->SpawnedCount(kBlast), 1) << "the earlier spawn's timer does not end the reused blast";
  RunFor(0.6);
  EXPECT_EQ(pool->SpawnedCount(kBlast), 0);
}

TEST_F(KiBlastTest, CounterKiCarriesTheCounterAttack) {
  pool->AddTemplate("Effects/CounterKi", [](engine::Transform* parent) {
    auto o = engine::GameObject::Create("CounterKi", parent);
    o->SetTag("KI_BLAST");
    o->SetLayer(kSkillLayer);
    o->AddComponent<engine::BoxCollider2D>()->size = {6.0f, 6.0f};
    o->AddComponent<fighter::CounterKi>();
    return o;
  });
  for (auto& h : duel->p().levelPowerInfo[0].hitDataList) {
    // 17 differs from the 10 points of a plain KI blast, so the damage taken shows which entry was
    // used.
    if (h.index == fighter::HitDataIndexName::COUNTER_ATK) h.dame = 17;
  }
  Box({100, 0}, {10, 40}, kP2Hurt, &duel->n());
  Launch<fighter::CounterKi>("Effects/CounterKi", duel->p(), {0, 0}, 0.0f);
  RunFor(0.3);
  EXPECT_EQ(duel->n().HP(), 1000 - 17);
}

}  // namespace
