/*
 * Registers the stage templates on construction and builds the battle on demand, keeping its parts
 * for the accessors.
 */
#include "tests/support/battle_scene_fixture.h"

#include "battle/stage/stage_loader.h"
#include "game/scenes/battle_hud_builder.h"

namespace testsupport {

BattleSceneTest::BattleSceneTest() { fighter::RegisterStageTemplates(); }

BattleSceneTest::~BattleSceneTest() = default;

void BattleSceneTest::BuildBattle(std::string_view prefab, const std::string& p1Avatar, const std::string& p2Avatar) {
  ASSERT_FALSE(built_) << "the battle is built once per test";
  fighter::BuildBattleViews();
  auto built = fighter::BuildBattleParts(prefab, p1Avatar, p2Avatar);
  // A failed assertion returns from here with built_ still false, so the next parts() call tries
  // the build again.
  ASSERT_TRUE(built) << built.error();
  parts_ = built.value();
  built_ = true;
  AddEffectTemplates(*parts_.effects);
}

fighter::BattleSceneParts& BattleSceneTest::parts() {
  if (!built_) BuildBattle();
  return parts_;
}

}  // namespace testsupport
