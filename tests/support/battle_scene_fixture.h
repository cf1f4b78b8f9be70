#pragma once
// Test fixture: a headless engine holding a battle scene as the game builds
// it: the stage, two stand-in bodies on its spawn points, the camera rig
// following them, the HUD with both panels, the battle's view manager (for
// the pause view) and the empty "InGameEffect" pool.
//
//   class MyTest : public testsupport::BattleSceneTest {};
//   TEST_F(MyTest, Something) {
//     BuildBattle("temple");            // or let the first use build "jungle"
//     p2().transform().SetPosition(...);
//     RunFrames(3);
//   }
//
// Effects: override AddEffectTemplates to register templates on the pool
// before anything spawns; effectPool() is the pool itself.
// The fighter issues replace the stand-in bodies: override BuildBodies.

#include <string>
#include <string_view>

#include "game/scenes/battle_scene_builder.h"
#include "tests/support/headless_engine.h"

namespace testsupport {

class BattleSceneTest : public HeadlessEngineTest {
 protected:
  BattleSceneTest();
  ~BattleSceneTest() override;

  /// Builds the battle on stage `prefab` (once per test; a second call is refused by an assertion).
  void BuildBattle(std::string_view prefab = "jungle", const std::string& p1Avatar = "kaze",
                   const std::string& p2Avatar = "ronin");

  // ---- hooks
  /// Called with the fresh pool before the bodies are placed.
  virtual void AddEffectTemplates(engine::SpawnPool& /*pool*/) {}

  // ---- the scene (BuildBattle first; each builds "jungle" when nothing is built yet)
  [[nodiscard]] fighter::BattleSceneParts& parts();
  [[nodiscard]] fighter::MapInfo& stage() { return *parts().stage; }
  [[nodiscard]] engine::GameObject& p1() { return *parts().p1; }
  [[nodiscard]] engine::GameObject& p2() { return *parts().p2; }
  [[nodiscard]] fighter::CameraFxHandle& cameraRig() { return *parts().camera; }
  [[nodiscard]] engine::Camera& camera() { return *parts().camera->mainCamera; }
  [[nodiscard]] fighter::InGameGUI& hud() { return *parts().hud; }
  [[nodiscard]] engine::SpawnPool& effectPool() { return *parts().effects; }

 private:
  fighter::BattleSceneParts parts_;
  bool built_ = false;
};

}  // namespace testsupport
