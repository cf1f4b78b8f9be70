/*
 * Checks how BattleLink behaves with its hooks empty, after ForgetBattleManager and after an
 * engine restart. The link is engine state and is looked up on each use, so the restart test reads
 * the new engine's link.
 */
#include "battle/link/battle_link.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/support/headless_engine.h"

namespace fighter {
namespace {

class BattleLinkTest : public testsupport::HeadlessEngineTest {
 protected:
  BattleLink& link() { return engine().State<BattleLink>(); }
};

TEST_F(BattleLinkTest, EmptyOperationsAreLoggedAndTheInterstitialAnswersFalseAtOnce) {
  link().OnPause();
  link().OnResume();
  link().CreateNewNpcEnemy();
  link().BackToMenu();
  for (const char* name : {"OnPause", "OnResume", "CreateNewNpcEnemy", "BackToMenu"}) {
    EXPECT_TRUE(LogContains(std::string("No battle manager installed; ") + name + " skipped")) << name;
  }
  int calls = 0;
  // Starts as true, so the false checked below can only come from the callback.
  bool shown = true;
  link().ActionInter("win", engine::Action<bool>([&](bool s) {
                       ++calls;
                       shown = s;
                     }));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(shown);
}

TEST_F(BattleLinkTest, ForgettingTheManagerKeepsTheAdsAndTheMatch) {
  int calls = 0;
  link().onPause = [&] { ++calls; };
  link().showNewEnemy = [&] { ++calls; };
  link().actionInter = [&](const std::string&, engine::Action<bool> callback) { callback(true); };
  link().checkEndSurvivalMode = [] { return true; };
  // Drops the battle manager's hooks, here onPause and showNewEnemy, but keeps actionInter and
  // checkEndSurvivalMode. A later OnPause must then leave the counter at zero.
  link().ForgetBattleManager();
  link().OnPause();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(link().showNewEnemy);
  bool shown = false;
  link().ActionInter("lose", engine::Action<bool>([&](bool s) { shown = s; }));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(link().checkEndSurvivalMode);
}

TEST_F(BattleLinkTest, ANewEngineStartsWithAnEmptyLink) {
  link().onPause = [] {};
  link().actionInter = [](const std::string&, engine::Action<bool>) {};
  RestartEngine();
  EXPECT_FALSE(link().onPause);
  EXPECT_FALSE(link().actionInter);
}

}  // namespace
}  // namespace fighter
