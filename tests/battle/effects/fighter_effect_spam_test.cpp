/*
 * Drives FighterEffectSpam against a SpawnPool and checks what is shown, where it stands and when
 * it goes. The fixture's Fighter fills in the prefabs but leaves Init to the test, so that
 * settings such as the effect scale can be changed first. Fighters of one test share one pool, so
 * its counts cover them all, and table rows have to clean up or use keys of their own. Showing
 * takes objects out of the sub-pools, while hiding, despawning or the end of an effect takes them
 * off the screen again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/effects/fighter_effect_spam.h"
#include "engine/render/sprite_renderer.h"
#include "tests/battle/effects/effect_test_fighter.h"

namespace {

using effects_test::EffectTest;
using fighter::FighterEffectSpam;
namespace et = fighter::effect_templates;

constexpr engine::Color kYellow{1.0f, 0.9f, 0.2f, 1.0f};

// Marks which template built an object, since both name their objects alike.
class Maker : public engine::Component {
 public:
  explicit Maker(std::string key) : key(std::move(key)) {}
  std::string key;
};

class FighterEffectSpamTest : public EffectTest {
 protected:
  // Every object it makes is named "Spark", so only the Maker key tells two templates apart. The
  // factory captures the key by value because the pool still calls it after this function has
  // returned.
  void AddLookAlike(const std::string& key) {
    pool->AddTemplate(key, [key](engine::Transform* parent) {
      auto object = engine::GameObject::Create("Spark", parent);
      object->AddComponent<Maker>(key);
      return object;
    });
  }
  // Counts the objects currently out of the pool for this key, whichever fighter spawned them.
  [[nodiscard]] int Shown(std::string_view key) const { return pool->SpawnedCount(key); }
};

TEST_F(FighterEffectSpamTest, TemplatesWithOneDisplayNameKeepTheirOwnSubPools) {
  AddLookAlike("Test/SparkA");
  AddLookAlike("Test/SparkB");
  auto spam = Fighter("P1");
  spam->Init();
  spam->AddNewPrefab("Test/SparkA", 2, 10);
  spam->AddNewPrefab("Test/SparkB", 3, 10);
  EXPECT_EQ(pool->DespawnedCount("Test/SparkA"), 2);
  EXPECT_EQ(pool->DespawnedCount("Test/SparkB"), 3);
  // SparkA is asked for again after SparkB, so a lookup that falls back on the shared name or on
  // the last registration would hand out the wrong Maker.
  for (const std::string key : {"Test/SparkA", "Test/SparkB", "Test/SparkA"}) {
    const engine::SpawnHandle spark = spam->SpawnPrefab(key);
    ASSERT_TRUE(spark) << key;
    EXPECT_EQ(spark->GetComponent<Maker>()->key, key);
  }
}

TEST_F(FighterEffectSpamTest, ASecondRegistrationKeepsTheFirstSubPoolAndPreload) {
  struct Case {
    const char* name;
    int firstPreload;
    int secondPreload;
    int kept;
  };
  // A first preload of 0 still counts as a registration, so the later request for 2 adds nothing.
  const Case cases[] = {
      {"larger second", 1, 5, 1},
      {"smaller second", 3, 1, 3},
      {"empty first", 0, 2, 0},
  };
  auto spam = Fighter("P1");
  spam->Init();
  for (const Case& c : cases) {
    // Each row gets its own key, since a sub-pool made by an earlier row would still be in the
    // shared pool.
    const std::string key = std::string("Test/") + c.name;
    AddLookAlike(key);
    spam->AddPoolPrefab(key, c.firstPreload, 10);
    spam->AddNewPrefab(key, c.secondPreload, 10);
    EXPECT_EQ(pool->DespawnedCount(key), c.kept) << c.name;
  }
}

TEST_F(FighterEffectSpamTest, TwoFightersShareTheSubPoolsOfTheirTemplates) {
  Fighter("P1")->Init();
  Fighter("P2")->Init();
  // These are the preloads of a single Init; if the second fighter preloaded again, there would be
  // 20 ghosts and 2 of each effect below.
  EXPECT_EQ(pool->DespawnedCount(et::kGhost), 10);
  for (std::string_view key : {et::kAuraCharge, et::kAuraTransform, et::kAuraChargeGround1, et::kAuraChargeGround2,
                               et::kDustJump, et::kSmokeMove, et::kDustMove, et::kGroundSmash, et::kBlockSpark}) {
    EXPECT_EQ(pool->DespawnedCount(key), 1) << key;
  }
  EXPECT_FALSE(pool->HasSubPool(et::kAuraSuper)) << "the super aura is never pooled";
}

TEST_F(FighterEffectSpamTest, EitherHideRemovesEveryAuraAndOnlyShowAuraFadesTheChargeLoop) {
  struct Case {
    const char* name;
    bool charge;
    bool onGround;
    bool transform;
    bool hideWithShowAura;  // else ShowAuraTranform(false)
    bool loopFades;
  };
  const Case cases[] = {
      {"charge on ground, hidden by ShowAura", true, true, false, true, true},
      {"charge on ground, hidden by ShowAuraTranform", true, true, false, false, false},
      {"transform, hidden by ShowAura", false, false, true, true, true},
      {"transform and charge in the air, hidden by ShowAuraTranform", true, false, true, false, false},
      {"both on ground, hidden by ShowAura", true, true, true, true, true},
  };
  for (const Case& c : cases) {
    // The row index makes the fighter's name unique, which SoundOf needs because it finds the
    // sound object by that name.
    const std::string name = std::string("F") + std::to_string(&c - cases);
    auto spam = Fighter(name);
    spam->Init();
    if (c.transform) spam->ShowAuraTranform(true, kYellow);
    if (c.charge) spam->ShowAura(true, c.onGround, kYellow);
    // A charge shows one aura and, on the ground, two ground effects more; the transform aura adds
    // one. The last row therefore expects 1 + 2 + 1 = 4 objects.
    const std::size_t shown = (c.charge ? 1u : 0u) + (c.charge && c.onGround ? 2u : 0u) + (c.transform ? 1u : 0u);
    ASSERT_EQ(spam->objectSpawn.size(), shown) << c.name;
    engine::AudioSource* loop = SoundOf(name, 1);
    ASSERT_NE(loop, nullptr) << c.name;
    RunFrames(1);

    if (c.hideWithShowAura) {
      spam->ShowAura(false, false, kYellow);
    } else {
      spam->ShowAuraTranform(false, kYellow);
    }
    // Either hide call empties the whole list, including auras that the other call had shown.
    EXPECT_TRUE(spam->objectSpawn.empty()) << c.name;
    for (std::string_view key : {et::kAuraCharge, et::kAuraChargeGround1, et::kAuraChargeGround2, et::kAuraTransform}) {
      EXPECT_EQ(Shown(key), 0) << c.name << ": " << key;
    }
    EXPECT_EQ(loop->isFading(), c.loopFades) << c.name;
    RunFor(0.5);
    // Half a second is enough for a fade to end, so the loop is still heard only where a charge
    // started it and ShowAuraTranform did the hiding.
    EXPECT_EQ(loop->isPlaying(), c.charge && !c.loopFades) << c.name;
    // Silences a loop that was left playing, so it does not run on into the next row.
    loop->Stop();
  }
}

TEST_F(FighterEffectSpamTest, AurasStandAtTheSpriteInTheColourAndScaleAskedEveryTime) {
  auto spam = Fighter("P1", {100.0f, 20.0f, 0.0f});
  spam->effectScaleSize = {2.0f, 1.5f, 1.0f};
  spam->Init();
  // SPRITE sits 5 units above BODY, so turning the body moves it sideways as well. The expected
  // position is therefore read from the sprite and not worked out from the root.
  spam->body()->localRotationZ = 15.0f;
  // Twice: a pooled aura comes back with the last spawn's scale, which must not compound.
  for (int round = 0; round < 2; ++round) {
    spam->ShowAura(true, false, kYellow);
    ASSERT_EQ(spam->objectSpawn.size(), 1u);
    engine::GameObject& aura = *spam->objectSpawn[0];
    const auto sprite = spam->body()->Find("SPRITE")->position();
    EXPECT_NEAR(aura.transform().position().x, sprite.x, 1e-3f) << round;
    EXPECT_NEAR(aura.transform().position().y, sprite.y, 1e-3f) << round;
    EXPECT_FLOAT_EQ(aura.transform().localRotationZ, 15.0f) << round;
    // A scale multiplied onto the last one would read 4 by 2.25 in the second round.
    EXPECT_EQ(aura.transform().localScale, (engine::Vector3{2.0f, 1.5f, 1.0f})) << round;
    EXPECT_EQ(aura.GetComponent<engine::SpriteRenderer>()->color, kYellow) << round;
    // Puts the aura back into the pool, so the second round meets one that has been used.
    spam->ShowAura(false, false, kYellow);
  }
}

TEST_F(FighterEffectSpamTest, EachPowerUpLeavesOneMoreSuperAuraOnTheBody) {
  const int powerUps[] = {0, 1, 3};
  for (int count : powerUps) {
    auto spam = Fighter("P" + std::to_string(count), {50.0f, 0.0f, 0.0f});
    spam->effectScaleSize = {1.5f, 1.5f, 1.0f};
    spam->Init();
    // Nothing removes the earlier auras in between, so each call has to add another child to the
    // body.
    for (int i = 0; i < count; ++i) spam->ActiveSuperAuraFX();
    int found = 0;
    for (engine::GameObject* child : spam->body()->children()) {
      if (child->name() != "Aura_Super") continue;
      ++found;
      // The height is the prefab's own offset of 10 above a fighter at y 0; the effect scale of
      // 1.5 enlarges the aura but not this offset.
      EXPECT_NEAR(child->transform().position().y, 10.0f, 1e-3f) << count;
      EXPECT_EQ(child->transform().localScale, (engine::Vector3{1.5f, 1.5f, 1.0f})) << count;
    }
    EXPECT_EQ(found, count);
    spam->body()->localPosition.x += 30.0f;  // they follow the body
    for (engine::GameObject* child : spam->body()->children()) {
      if (child->name() == "Aura_Super") {
        // The fighter stood at x 50 and its body moved by 30, so an aura parented to the body must
        // now be at 80.
        EXPECT_NEAR(child->transform().position().x, 80.0f, 1e-3f);
      }
    }
  }
}

TEST_F(FighterEffectSpamTest, StepDustFlipsAndOffsetsFollowTheFacing) {
  struct Case {
    const char* name;
    float facing;  // the root's x scale
    bool isFlip;
    float dustX;  // body offset -12, fighter at x 100
  };
  // The expected x is the fighter's 100 plus the offset of -12 times the facing: 88 facing right
  // and 112 facing left, so the dust stays behind the fighter.
  const Case cases[] = {
      {"facing right, stepping right", 1.0f, false, 88.0f},
      {"facing left, stepping left", -1.0f, true, 112.0f},
  };
  for (const Case& c : cases) {
    auto spam = Fighter(c.name, {100.0f, 0.0f, 0.0f});
    spam->transform().localScale.x = c.facing;
    spam->Init();
    spam->SpawnMoveFX(c.isFlip);
    int seen = 0;
    for (engine::GameObject* child : pool->transform().children()) {
      // Objects waiting in the pool are its children too, so inactive ones must be passed over to
      // count only the dust being shown.
      if (child->name() != "Dust_Move" || !child->activeSelf()) continue;
      ++seen;
      EXPECT_EQ(child->GetComponent<engine::SpriteRenderer>()->flipX, c.isFlip) << c.name;
      EXPECT_NEAR(child->transform().position().x, c.dustX, 1e-3f) << c.name;
    }
    EXPECT_EQ(seen, 1) << c.name;
    // The dust has to be gone before the next row, whose search would otherwise count it as well.
    RunFor(1.0);  // the dust removes itself
    EXPECT_EQ(Shown(et::kDustMove), 0) << c.name;
  }
}

TEST_F(FighterEffectSpamTest, OneShotEffectsLandWhereAsked) {
  auto spam = Fighter("P1", {-40.0f, 10.0f, 0.0f});
  spam->Init();
  spam->SpawnJumpFX();
  spam->SpawnSmokeFX();
  spam->SpawnGroundSmashFX();
  // The block spark takes a world position, so the fighter standing at (-40, 10) must not shift
  // it.
  spam->SpawnBlockFX({5.0f, 6.0f, 0.0f});
  EXPECT_EQ(Shown(et::kDustJump), 1);
  EXPECT_EQ(Shown(et::kSmokeMove), 1);
  EXPECT_EQ(Shown(et::kGroundSmash), 0) << "ground smash shows nothing";
  ASSERT_EQ(Shown(et::kBlockSpark), 1);
  // The other two add their prefab offset to the fighter's position: the jump dust lands at y 10 -
  // 3 = 7 and the smoke at x -40 + 12 = -28.
  for (engine::GameObject* child : pool->transform().children()) {
    if (!child->activeSelf()) continue;
    const engine::Vector3 at = child->transform().position();
    if (child->name() == "Block_Spark") {
      EXPECT_EQ(at, (engine::Vector3{5.0f, 6.0f, 0.0f}));
    }
    if (child->name() == "Dust_Jump") {
      EXPECT_EQ(at, (engine::Vector3{-40.0f, 7.0f, 0.0f}));
    }
    if (child->name() == "Smoke_Move") {
      EXPECT_EQ(at, (engine::Vector3{-28.0f, 10.0f, 0.0f}));
    }
  }
  EXPECT_TRUE(SoundOf("P1", 2)->isPlaying()) << "the jump sound plays";
}

TEST_F(FighterEffectSpamTest, SpawnAndDespawnGoThroughThePool) {
  auto spam = Fighter("P1");
  spam->Init();
  spam->AddNewPrefab(et::kBeam, 1, 1);
  const engine::SpawnHandle beam = spam->SpawnPrefab(et::kBeam);
  ASSERT_TRUE(beam);
  spam->Despawn(beam, 0.2f);
  // The delay ends on the sixth frame: the handle still holds after five and turns false after one
  // more.
  RunFrames(5);
  EXPECT_TRUE(beam);
  RunFrames(1);
  EXPECT_FALSE(beam) << "despawned after 0.2 s of game time";

  std::vector<engine::SpawnHandle> kept = {spam->SpawnPrefab(et::kBeamAura), spam->SpawnPrefab(et::kBeamCharge)};
  // No frame runs between this call and the checks, so the list is despawned at once and the
  // handles in it turn false.
  spam->DespawnPrefabs(kept);
  EXPECT_FALSE(kept[0]);
  EXPECT_FALSE(kept[1]);
  // A path without a template gives a handle that tests false, so callers can check the result of
  // SpawnPrefab.
  EXPECT_FALSE(spam->SpawnPrefab("Effects/NoSuchEffect"));
  EXPECT_FALSE(spam->SpawnPrefab(""));
}

TEST_F(FighterEffectSpamTest, WithoutPoolOrBodyItLogsAndStaysIdle) {
  // The pool must be gone before Init runs, because that is when the fighter looks for it and logs
  // that there is none.
  pool->gameObject().SetActive(false);
  engine::GameObject::DestroyImmediate(&pool->gameObject());
  auto spam = Fighter("P1");
  spam->Init();
  EXPECT_TRUE(LogContains("no pool InGameEffect for P1"));
  spam->ShowAura(true, true, kYellow);
  spam->SpawnJumpFX();
  EXPECT_TRUE(spam->objectSpawn.empty());
  EXPECT_FALSE(spam->SpawnPrefab(et::kHitSparkSmall));

  // This object has neither a BODY child nor a pool, and the aura calls after Init must still
  // return without adding anything.
  auto bare = engine::GameObject::Create("Bare")->AddComponent<FighterEffectSpam>();
  bare->Init();
  EXPECT_TRUE(LogContains("Bare has no BODY child"));
  bare->ShowAuraTranform(true, kYellow);
  bare->ActiveSuperAuraFX();
  EXPECT_TRUE(bare->objectSpawn.empty());
}

}  // namespace
