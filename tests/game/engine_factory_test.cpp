/*
 * Fills the game's static state by hand, restarts the engine and checks that the state is gone
 * while the scenes are registered again.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "foundation/boot/scene_index.h"
#include "foundation/config/config_data_manager.h"
#include "navigation/views/view_manager.h"
#include "tests/support/headless_engine.h"

namespace {

using GameEngineFactory = testsupport::HeadlessEngineTest;

TEST_F(GameEngineFactory, GameRunStateIsRegisteredAtStartAndForgottenAtTheEnd) {
  // The scenes are there without anyone registering them, as in a player's run.
  for (const int scene : {fighter::SceneIndex::BootScene, fighter::SceneIndex::MainScene}) {
    EXPECT_TRUE(engine::SceneManager::HasScene(scene)) << scene;
  }
  // These statics belong to no engine object, so they would outlive a restart unless something
  // clears them. They are given non-empty values first, or the checks after the restart would
  // prove nothing.
  fighter::ConfigDataManager::configFighter = std::make_shared<fighter::ConfigFighter>();
  fighter::ConfigDataManager::configAI = std::make_shared<fighter::ConfigAI>();
  fighter::ViewManager::stackView = {fighter::ViewIndex::None};

  RestartEngine();
  EXPECT_EQ(fighter::ConfigDataManager::configFighter, nullptr);
  EXPECT_EQ(fighter::ConfigDataManager::configAI, nullptr);
  EXPECT_TRUE(fighter::ViewManager::stackView.empty());
  EXPECT_TRUE(engine::SceneManager::HasScene(fighter::SceneIndex::BootScene));
}

}  // namespace
