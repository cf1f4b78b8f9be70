// HP, KI and power-level rules of the fighter base, on a fighter without a scene.

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "tests/battle/fighter/fighter_core_test_support.h"

namespace fighter {
namespace {

using testing::RecordingPanel;
using testing::ScriptedFighter;

// One row of the setter table: the writes are made in order on a fighter at full HP, and the other
// fields say what must hold after the last one.
struct HpCase {
  const char* name;
  int maxHP;
  std::vector<int> writes;
  int hp;  ///< after the writes
  bool dead;
  int battleEnds;
  std::optional<float> lastBar;  ///< the panel's last SetHp; none when never told
};

class FighterHp : public ::testing::TestWithParam<HpCase> {};

TEST_P(FighterHp, Setter) {
  const HpCase& c = GetParam();
  RecordingPanel panel;
  ScriptedFighter fighter;
  fighter.hub = &panel;
  fighter.maxHP = c.maxHP;
  // Written to the field directly, so the set-up reaches neither the panel nor the death check.
  // The row with a maximum of 0 starts at 0 HP this way and still ends alive.
  fighter._hp = c.maxHP;
  for (int value : c.writes) fighter.SetHP(value);
  EXPECT_EQ(fighter.HP(), c.hp) << c.name;
  EXPECT_EQ(fighter.isDead(), c.dead) << c.name;
  EXPECT_EQ(fighter.battleEnds, c.battleEnds) << c.name;
  if (c.lastBar) {
    ASSERT_FALSE(panel.hp.empty()) << c.name;
    EXPECT_FLOAT_EQ(panel.hp.back(), *c.lastBar) << c.name;
  } else {
    EXPECT_TRUE(panel.hp.empty()) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FighterHp,
    ::testing::Values(HpCase{"zero kills", 100, {0}, 0, true, 1, 0.0f},
                      HpCase{"a negative write kills", 100, {-25}, -25, true, 1, 0.0f},
                      HpCase{"a second lethal write does not end the battle again", 100, {0, -10}, -10, true, 1, 0.0f},
                      HpCase{"a positive write while dead updates the bar", 100, {0, 40}, 40, true, 1, 0.4f},
                      HpCase{"damage shows the fraction", 120, {30}, 30, false, 0, 0.25f},
                      HpCase{"no clamping at the maximum", 100, {150}, 150, false, 0, 1.5f},
                      HpCase{"no maximum shows an empty bar, not infinity", 0, {5}, 5, false, 0, 0.0f}),
    [](const auto& info) {
      // GoogleTest does not accept spaces in test names, so "zero kills" becomes "zero_kills".
      // Rows must still differ after this, because duplicate names are refused.
      std::string name = info.param.name;
      // The cast matters because isalnum is undefined for negative char values.
      for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

struct RebornCase {
  int maxHP;
  int hp;
  float bar;
};

TEST(FighterReborn, HalfTheMaximumAndTheBarFollows) {
  // Halving drops the remainder, so 201 gives 100 and 3 gives 1. The bar is then taken from the
  // full maximum, which makes it slightly less than a half for odd values.
  for (const RebornCase c :
       {RebornCase{201, 100, 100.0f / 201.0f}, RebornCase{100, 50, 0.5f}, RebornCase{3, 1, 1.0f / 3.0f}}) {
    RecordingPanel panel;
    ScriptedFighter fighter;
    fighter.hub = &panel;
    fighter.maxHP = c.maxHP;
    fighter.SetHP(0);
    ASSERT_TRUE(fighter.isDead());
    fighter.Reborn();
    EXPECT_EQ(fighter.HP(), c.hp) << "maxHP " << c.maxHP;
    EXPECT_FALSE(fighter.isDead()) << "maxHP " << c.maxHP;
    // Exactly two updates are expected, so Reborn has to tell the panel once and only once.
    ASSERT_EQ(panel.hp.size(), 2u) << "maxHP " << c.maxHP << ": the death, then the revive";
    EXPECT_FLOAT_EQ(panel.hp.back(), c.bar) << "maxHP " << c.maxHP << ": the bar is not stuck at 0";
    // Alive again, the next lethal write ends the battle a second time.
    fighter.SetHP(-1);
    EXPECT_EQ(fighter.battleEnds, 2) << "maxHP " << c.maxHP;
  }
}

TEST(FighterKi, StoredAndShownAsWritten) {
  RecordingPanel panel;
  ScriptedFighter fighter;
  fighter.hub = &panel;
  fighter.maxKI = 100.0f;
  // With a maximum of 100, the values 130.5 and -3 show that KI is limited at neither end, in the
  // fighter or on the panel.
  for (float ki : {50.0f, 130.5f, -3.0f}) {
    fighter.SetKI(ki);
    EXPECT_FLOAT_EQ(fighter.KI(), ki);
    EXPECT_FLOAT_EQ(panel.ki.back(), ki);
  }
}

// hub stays null here, so SetHP, SetKI, the death and Reborn each have to cope without a panel.
TEST(FighterHp, NoPanelIsNoFault) {
  ScriptedFighter fighter;
  fighter.maxHP = 10;
  fighter.SetHP(5);
  fighter.SetKI(5.0f);
  fighter.SetHP(0);
  EXPECT_TRUE(fighter.isDead());
  fighter.Reborn();
  EXPECT_EQ(fighter.HP(), 5);
}

CharacterInfo Level(int maxHP, std::vector<HitData> hits = {}) {
  CharacterInfo info;
  info.maxHP = maxHP;
  info.hitDataList = std::move(hits);
  return info;
}

TEST(FighterPowerLevel, PropertiesByLevel) {
  struct Case {
    int levels;
    int current;
    bool isMax;
    bool aura;
    int previousMaxHP;
  };
  // Level i has a maximum of 100 * (i + 1) HP, so maxHP tells which level was returned. The aura
  // shows from index 1 on, and the last index is the maximum. The previous level stops at index 0:
  // at 0 it is that level itself with 100, at 2 it is index 1 with 200.
  for (const Case c : {Case{1, 0, true, false, 100}, Case{3, 0, false, false, 100}, Case{3, 1, false, true, 100},
                       Case{3, 2, true, true, 200}}) {
    ScriptedFighter fighter;
    for (int i = 0; i < c.levels; ++i) fighter.levelPowerInfo.push_back(Level(100 * (i + 1)));
    fighter.currentPowerLevel = c.current;
    const std::string where = std::to_string(c.levels) + " levels at " + std::to_string(c.current);
    EXPECT_EQ(fighter.isMaxPowerLevel(), c.isMax) << where;
    EXPECT_EQ(fighter.showPowerAura(), c.aura) << where;
    EXPECT_EQ(fighter.currentPowerData().maxHP, 100 * (c.current + 1)) << where;
    EXPECT_EQ(fighter.previousPowerData().maxHP, c.previousMaxHP) << where;
  }
}

TEST(FighterHits, FirstOfTheIndexInListOrderOrNone) {
  const auto hit = [](HitDataIndexName index, int dame) {
    HitData h;
    h.index = index;
    h.dame = dame;
    return h;
  };
  const HitData first = hit(HitDataIndexName::ATK_COMBO_1, 7);
  const HitData second = hit(HitDataIndexName::ATK_COMBO_1, 9);
  const HitData other = hit(HitDataIndexName::COUNTER, 3);
  ScriptedFighter fighter;
  // The level list is still empty, so the lookup must return null before it reads the current
  // level.
  EXPECT_EQ(fighter.GetHitData(HitDataIndexName::ATK_COMBO_1), nullptr) << "no level loaded";
  fighter.levelPowerInfo.push_back(Level(100, {other, first, second}));
  ASSERT_NE(fighter.GetHitData(HitDataIndexName::ATK_COMBO_1), nullptr);
  // Two entries share this index, and the one nearer the front wins: 7, not 9. The COUNTER entry
  // ahead of them shows that the search goes by index and does not just take the first element.
  EXPECT_EQ(fighter.GetHitData(HitDataIndexName::ATK_COMBO_1)->dame, 7);
  EXPECT_EQ(fighter.GetHitData(HitDataIndexName::DASH_ATK), nullptr);
  fighter.SetHitDataIndex(HitDataIndexName::COUNTER);
  EXPECT_EQ(fighter.currentHitDataIndex, HitDataIndexName::COUNTER);
}

}  // namespace
}  // namespace fighter
