/*
 * Starts the headless engine, runs two frames and checks that a created object survives them.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/support/headless_engine.h"

using testsupport::HeadlessEngineTest;
TEST_F(HeadlessEngineTest, Smoke) {
  auto go = engine::GameObject::Create("x");
  RunFrames(2);
  EXPECT_TRUE(go);
}
