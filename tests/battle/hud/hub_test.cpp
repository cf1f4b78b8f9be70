/*
 * Checks one fighter's panel on the built HUD: the KI caption, the HP bar, the bar trailing behind
 * it and the avatar. SetHp moves the HP bar at once, while the trailing bar changes as frames run,
 * so the tests mix calls with counted frames, 30 to a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/hud/hub.h"
#include "engine/render/image_store.h"
#include "foundation/config/config_tables.h"
#include "foundation/config/table_loader.h"
#include "tests/support/battle_scene_fixture.h"

namespace fighter {
namespace {

class HubTest : public testsupport::BattleSceneTest {
 protected:
  Hub& hub() { return *hud().p1Hub; }
  float hp() { return hub().IMG_HP->fillAmount; }
  float trail() { return hub().IMG_DELAYHP->fillAmount; }
};

// The fraction is cut off, not rounded, so 0.99 shows 0%. NaN needs its own handling, because
// converting it to an integer is undefined in C++.
TEST_F(HubTest, KiShowsTheIntegerPartAndAPercentSign) {
  const struct {
    float ki;
    const char* shown;
  } cases[] = {{99.9f, "99%"}, {0.0f, "0%"},  {100.0f, "100%"},
               {45.5f, "45%"}, {0.99f, "0%"}, {std::numeric_limits<float>::quiet_NaN(), "0%"}};
  for (const auto& c : cases) {
    hub().SetKi(c.ki);
    EXPECT_EQ(hub().TXT_KI->text, c.shown) << "SetKi(" << c.ki << ")";
  }
}

// The cases share one panel, so the trailing bar enters each from where the last one left it. That
// is why only its range is checked.
TEST_F(HubTest, FillAmountsStayBetweenZeroAndOne) {
  const struct {
    float hp;
    float bar;
  } cases[] = {{1.3f, 1.0f},
               {0.4f, 0.4f},
               {-0.5f, 0.0f},
               {std::numeric_limits<float>::quiet_NaN(), 0.0f},
               {std::numeric_limits<float>::infinity(), 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hp);
    hub().SetHp(c.hp);
    EXPECT_FLOAT_EQ(hp(), c.bar);
    EXPECT_GE(trail(), 0.0f);
    EXPECT_LE(trail(), 1.0f);
    RunFor(2.0);  // the trailing bar has settled or shrunk part way, within 0..1
    EXPECT_GE(trail(), 0.0f);
    EXPECT_LE(trail(), 1.0f);
  }
}

TEST_F(HubTest, TrailingBarWaitsThenShrinksTowardTheHpBar) {
  RunFor(1.0);
  ASSERT_FLOAT_EQ(hp(), 1.0f);
  hub().SetHp(0.6f);
  EXPECT_FLOAT_EQ(hp(), 0.6f);
  EXPECT_FLOAT_EQ(trail(), 1.0f);
  RunFrames(23);  // 0.77 s
  EXPECT_FLOAT_EQ(trail(), 1.0f) << "still waiting";
  // Thirty frames make 1 s, so about six of them fall after the 0.8 s wait and bring the bar to
  // roughly 0.994.
  RunFrames(7);  // past 0.8 s: a few frames of shrinking
  EXPECT_LT(trail(), 1.0f);
  EXPECT_GT(trail(), 0.99f) << "0.001 of the bar per frame";
  const float before = trail();
  RunFrames(10);
  EXPECT_NEAR(before - trail(), 0.010f, 1e-4);
  // From about 0.984 down to 0.6 takes some 385 frames; 20 s gives 600.
  RunFor(20.0);
  EXPECT_FLOAT_EQ(trail(), 0.6f) << "it stops at the HP bar";
}

TEST_F(HubTest, TwoChangesWithinTheDelayKeepTheFirstFillAndRestartTheWait) {
  RunFor(1.0);
  hub().SetHp(0.8f);
  RunFrames(12);  // 0.4 s
  hub().SetHp(0.6f);
  EXPECT_FLOAT_EQ(trail(), 1.0f) << "the fill from before the first change";
  // With the 12 frames before, 35 have passed since the first change, about 1.17 s. A wait counted
  // from there would already be over.
  RunFrames(23);
  EXPECT_FLOAT_EQ(trail(), 1.0f) << "0.8 s counts from the second change";
  RunFrames(7);
  EXPECT_LT(trail(), 1.0f);
}

TEST_F(HubTest, AHealLiftsTheTrailingBarOnceItsWaitIsOver) {
  RunFor(1.0);
  hub().SetHp(0.5f);
  RunFor(30.0);
  ASSERT_FLOAT_EQ(trail(), 0.5f);
  hub().SetHp(0.9f);
  EXPECT_FLOAT_EQ(trail(), 0.5f);
  RunFrames(23);
  EXPECT_FLOAT_EQ(trail(), 0.5f);
  RunFrames(7);
  // A heal is taken in one jump: at 0.001 per frame, seven frames could not climb from 0.5 to 0.9.
  EXPECT_FLOAT_EQ(trail(), 0.9f);
}

TEST_F(HubTest, AvatarsAreThePicturesOfTheFighterRows) {
  hub().SetAvatar("selka");
  EXPECT_EQ(hub().IMG_AVATAR->sprite, "UI/MenuAvatar/selka");
  const auto table = LoadTable<ConfigFighter>("DataTable/ConfigFighter");
  ASSERT_TRUE(table);
  for (const auto& row : table->records) {
    const auto size = engine::render::ImageStore::Shared().SizeOf("UI/MenuAvatar/" + row.image);
    ASSERT_TRUE(size) << "no avatar for " << row.name;
    EXPECT_EQ(size->width, size->height) << row.name;
  }
}

}  // namespace
}  // namespace fighter
