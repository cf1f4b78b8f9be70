// The player's fighter on its template, over its own components: the stored
// "VibrateOn" setting gates the ultimate's vibration on the engine's haptics
// recorder, and leaving the ultimate cancels it.

#include <gtest/gtest.h>

#include "battle/animation/skeleton_animator.h"
#include "battle/data/character_info_loader.h"
#include "battle/mover/fighter_move_controller_2d.h"
#include "battle/player/fighter_template_parts.h"
#include "battle/states/attack_states.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/haptics.h"
#include "engine/platform/player_prefs.h"
#include "engine/pool/spawn_pool.h"
#include "foundation/audio/audio_handle.h"
#include "tests/battle/support/duel.h"
#include "tests/support/fighter_stand_ins.h"
#include "tests/support/headless_engine.h"

namespace {

class PlayerScene : public testsupport::HeadlessEngineTest {
 protected:
  PlayerScene() {
    engine::SpawnPool::Create("InGameEffect");
    testsupport::BuildPlainStage(-600.0f, 600.0f, 600.0f, 0.0f);
    auto root = fighter::BuildFighter(fighter::PlayerTemplateSettings(), fighter::PlayerTemplateParts());
    auto npcRoot = fighter::BuildFighter(fighter::AiTemplateSettings(),
                                         fighter::ControlledTemplateParts([](engine::GameObject& r) {
                                           // The opponent keeps the body and settings of the AI
                                           // template, but this component takes the controller's
                                           // place, so it does nothing the test did not ask for.
                                           r.AddComponent<testsupport::StandInOpponent>(nullptr);
                                         }));
    // Positions refer to the middle of the body, so half its height puts the feet on the floor at
    // y 0.
    root->transform().SetPosition({-100.0f, fighter::kBodySize.y * 0.5f, 0.0f});
    npcRoot->transform().SetPosition({100.0f, fighter::kBodySize.y * 0.5f, 0.0f});
    player = root->GetComponent<fighter::PlayerControl>();
    npc = npcRoot->GetComponent<testsupport::StandInOpponent>();
    // Each side needs the other's reference, so both are linked before either is initialised or
    // started.
    player->_oppenent = engine::Ref<fighter::BaseCharacter>(npc);
    npc->_oppenent = engine::Ref<fighter::BaseCharacter>(player);
    const auto level = fighter::LoadCharacterInfo("blue_talmek_lv1").value();
    player->InitFighter({level});
    npc->InitFighter({level});
    player->StartFight();
    npc->StartFight();
    RunFrames(1);
  }
  engine::Haptics& haptics() { return engine().Service<engine::Haptics>(); }

  engine::Ref<fighter::PlayerControl> player;
  engine::Ref<testsupport::StandInOpponent> npc;
};

TEST_F(PlayerScene, UltimateVibrationFollowsTheStoredSettingAndEndsWithTheState) {
  // Both settings run in one scene, so the second pass also shows that the stored value is read
  // again and not remembered from the first.
  for (const int stored : {1, 0}) {
    engine::PlayerPrefs::SetInt("VibrateOn", stored);
    // Without clearing, the records of the first pass would be counted in the second.
    haptics().ClearRecords();
    player->SetKI(100.0f);
    // The state is entered directly, so neither input nor the charge state plays a part.
    player->ChangeState(*player->ultimateMoveState);
    RunFrames(2);
    const auto started = haptics().Records(engine::HapticKind::Vibrate);
    ASSERT_EQ(started.size(), stored == 1 ? 1u : 0u) << "VibrateOn " << stored;
    if (stored == 1) {
      // The vibration is requested for 10 s, so it would carry on after the ultimate unless
      // leaving the state cancelled it.
      EXPECT_EQ(started[0].milliseconds, 10000);
      EXPECT_EQ(started[0].amplitude, 20);
      EXPECT_TRUE(haptics().IsVibrating());
    }
    player->ChangeState(*player->idleState);
    // No frame runs after the state change, so the cancel has to happen in the exit itself.
    EXPECT_FALSE(haptics().IsVibrating()) << "cancelled on exit";
    // The exit cancels whatever the setting is: one cancel is expected even in the pass where
    // nothing vibrated.
    EXPECT_EQ(haptics().Records(engine::HapticKind::Cancel).size(), 1u);
  }
}

TEST_F(PlayerScene, ControllerFindsItsPartsAndNamesItself) {
  EXPECT_EQ(player->gameObject().name(), "Player_" + player->currentPowerData().fighterName);
  EXPECT_TRUE(player->animator);
  EXPECT_TRUE(player->moveHandler);
  EXPECT_TRUE(player->audioHandle);
  ASSERT_TRUE(player->bodyTrans);
  EXPECT_TRUE(player->tmpTrans);
  // a hit with a direction gives one light impact while "VibrateOn" is 1
  fighter::HitData hit = *npc->GetHitData(fighter::HitDataIndexName::ATK_COMBO_1);
  hit.hitDirection = fighter::HitDirection::Horizontal;
  engine::PlayerPrefs::SetInt("VibrateOn", 1);
  // Cleared just before the hit so that the count covers this hit alone.
  haptics().ClearRecords();
  player->OnGetHit(hit, {});
  EXPECT_EQ(haptics().Records(engine::HapticKind::Impact).size(), 1u) << "a light impact per hit";
  EXPECT_TRUE(player->IsIn(player->hitNormalState));
}

}  // namespace
