// Loading a power level with the match boosts, and raising it.

#include <gtest/gtest.h>

#include "tests/battle/support/duel.h"
#include "tests/support/headless_engine.h"

namespace {

using fighter::GameMode;
using testsupport::Duel;
using testsupport::TestLevel;

class PlayerLevels : public testsupport::HeadlessEngineTest {};

TEST_F(PlayerLevels, BoostsAndTheSurvivalCarryTable) {
  // maxHP is the raw value of the level, while the want fields hold what the fighter should have
  // once boosts and carry are applied.
  struct Case {
    const char* name;
    GameMode mode;
    bool hp, ki;
    int carry;
    int maxHP;  // the level's
    int wantMax, wantHP;
    float wantKI;
  };
  // The HP boost multiplies by 1.5 and drops the fraction: 333 gives 499.5, stored as 499. KI
  // starts at half of 100, or at all of it with the KI boost. A survival carry replaces the
  // starting HP and is doubled by the HP boost, so 350 becomes 700 although the maximum is 400 *
  // 1.5 = 600. Nothing clamps it.
  const Case cases[] = {
      {"no boost", GameMode::ARCADE, false, false, 0, 1000, 1000, 1000, 50.0f},
      {"HP boost", GameMode::ARCADE, true, false, 0, 1000, 1500, 1500, 50.0f},
      {"KI boost", GameMode::ARCADE, false, true, 0, 1000, 1000, 1000, 100.0f},
      {"HP boost truncates", GameMode::ARCADE, true, false, 0, 333, 499, 499, 50.0f},
      {"survival carry", GameMode::SURVIVAL, false, false, 350, 1000, 1000, 350, 50.0f},
      {"survival carry with HP boost, above maxHP", GameMode::SURVIVAL, true, false, 350, 400, 600, 700, 50.0f},
      {"no carry below 1", GameMode::SURVIVAL, false, false, 0, 1000, 1000, 1000, 50.0f},
      {"carry only in survival", GameMode::ARCADE, false, false, 350, 1000, 1000, 1000, 50.0f},
  };
  for (const Case& c : cases) {
    fighter::MatchRules rules{.gameMode = c.mode, .BoostHp = c.hp, .BoostKi = c.ki, .currentHP = c.carry};
    Duel d({TestLevel(c.maxHP)}, rules, false);
    EXPECT_EQ(d.p().maxHP, c.wantMax) << c.name;
    EXPECT_EQ(d.p().HP(), c.wantHP) << c.name;
    EXPECT_FLOAT_EQ(d.p().KI(), c.wantKI) << c.name;
    EXPECT_EQ(d.p().def, 3) << c.name;
  }
}

TEST_F(PlayerLevels, LevelUpWithTheHpBoostKeepsTheDamageTaken) {
  fighter::MatchRules rules{.BoostHp = true};
  Duel d({TestLevel(1000, 100.0f, "a"), TestLevel(1200, 150.0f, "b")}, rules);
  // The boosted maximum is 1500, so 700 HP means 800 damage taken. The next level has 1200 * 1.5 =
  // 1800, and 1800 - 800 gives the 1000 expected below.
  d.p().SetHP(700);
  d.p().SetKI(80.0f);
  d.p().PowerUpLevel();
  EXPECT_EQ(d.p().currentPowerLevel, 1);
  EXPECT_EQ(d.p().maxHP, 1800);
  EXPECT_EQ(d.p().HP(), 1000);
  EXPECT_FLOAT_EQ(d.p().maxKI, 150.0f);
  EXPECT_FLOAT_EQ(d.p().KI(), 80.0f) << "KI is not rescaled";
  EXPECT_EQ(d.playerParts.Count("ChangeSkin:b"), 1);
  // Building the duel adds nothing to this count, as the one-level test below shows with 0, so the
  // single call belongs to the level-up.
  EXPECT_EQ(d.playerParts.Count("LoadAudio"), 1);
}

TEST_F(PlayerLevels, SameSkinIsNotChangedAgain) {
  Duel d({TestLevel(1000, 100.0f, "a"), TestLevel(1200, 150.0f, "a")});
  // The first level may already have applied this skin, so the check compares against a count
  // taken before the level-up.
  const int before = d.playerParts.Count("ChangeSkin:a");
  d.p().PowerUpLevel();
  EXPECT_EQ(d.playerParts.Count("ChangeSkin:a"), before);
}

TEST_F(PlayerLevels, OneLevelFighterPowerUpChangesNothing) {
  Duel d;
  // HP and KI are both set below their maximum, so a refill would be noticed as well as a change
  // of level.
  d.p().SetHP(640);
  d.p().SetKI(70.0f);
  d.p().PowerUpLevel();
  EXPECT_EQ(d.p().currentPowerLevel, 0);
  EXPECT_EQ(d.p().maxHP, 1000);
  EXPECT_EQ(d.p().HP(), 640);
  EXPECT_FLOAT_EQ(d.p().maxKI, 100.0f);
  EXPECT_FLOAT_EQ(d.p().KI(), 70.0f);
  EXPECT_EQ(d.playerParts.Count("LoadAudio"), 0);
}

TEST_F(PlayerLevels, StateDataRegistersEveryEffectOnce) {
  Duel d;
  // at() throws for a name that is not in the map, so an effect that was never registered fails
  // the test instead of reading as 0.
  EXPECT_EQ(d.playerParts.registered.at(std::string(fighter::effect_names::kKiBlast)), 5);
  EXPECT_EQ(d.playerParts.registered.at(std::string(fighter::effect_names::kKiBlastFlash)), 3);
  EXPECT_EQ(d.playerParts.registered.at(std::string(fighter::effect_names::kBeam)), 1);
  EXPECT_EQ(d.playerParts.registered.at(std::string(fighter::effect_names::kHitSparkSmall)), 1);
}

}  // namespace
