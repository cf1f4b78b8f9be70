// The computer's fighter on its template, over its own components, stepped
// by the engine: it names itself, finds its AI, walks to the player, strikes
// with the real attack box, and never touches the player's haptics.

#include <gtest/gtest.h>

#include "battle/animation/skeleton_animator.h"
#include "battle/data/character_info_loader.h"
#include "battle/mover/fighter_move_controller_2d.h"
#include "battle/npc/npc_control.h"
#include "battle/npc/npc_template_parts.h"
#include "battle/player/fighter_template_parts.h"
#include "battle/player/player_control.h"
#include "battle/states/attack_states.h"
#include "battle/templates/fighter_templates.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/haptics.h"
#include "engine/platform/player_prefs.h"
#include "engine/pool/spawn_pool.h"
#include "tests/battle/npc/npc_duel.h"
#include "tests/support/fighter_stand_ins.h"
#include "tests/support/headless_engine.h"

namespace {

// Builds both fighters from their templates on a plain stage and lets the engine step them, so
// movement, animation and attack boxes are the real ones. The constructor links the opponents and
// sets the AI row before the fighters are initialised and started. The tests then run frames until
// a condition holds or a frame limit is reached. The player gets no input, so what happens comes
// from the computer's side.
class NpcScene : public testsupport::HeadlessEngineTest {
 protected:
  NpcScene() {
    engine::SpawnPool::Create("InGameEffect");
    testsupport::BuildPlainStage(-600.0f, 600.0f, 600.0f, 0.0f);
    auto root = fighter::BuildFighter(fighter::PlayerTemplateSettings(), fighter::PlayerTemplateParts());
    auto npcRoot = fighter::BuildFighter(fighter::AiTemplateSettings(), fighter::NpcTemplateParts());
    // The fighters start 300 units apart, well beyond the melee range of 70, so the AI has to walk
    // before it can strike.
    root->transform().SetPosition({-150.0f, fighter::kBodySize.y * 0.5f, 0.0f});
    npcRoot->transform().SetPosition({150.0f, fighter::kBodySize.y * 0.5f, 0.0f});
    player = root->GetComponent<fighter::PlayerControl>();
    npc = npcRoot->GetComponent<fighter::NpcControl>();
    player->_oppenent = engine::Ref<fighter::BaseCharacter>(npc);
    npc->_oppenent = engine::Ref<fighter::BaseCharacter>(player);
    fighter::ConfigAIRecord row = testsupport::QuietAIRow();
    // With both rates at 100 the AI does not depend on luck to attack, and the short delay keeps
    // the runs within their frame limits.
    row.melee_rate = 100;
    row.atk_combo_rate = 100;
    row.action_delay = 0.05f;
    npc->aiRow = row;
    const auto level = fighter::LoadCharacterInfo("blue_talmek_lv1").value();
    player->InitFighter({level});
    npc->InitFighter({level});
    player->StartFight();
    npc->StartFight();
  }
  engine::Haptics& haptics() { return engine().Service<engine::Haptics>(); }

  engine::Ref<fighter::PlayerControl> player;
  engine::Ref<fighter::NpcControl> npc;
};

// InitFighter gives the object its name from the loaded level. The references checked here are
// found among the template's own components, with nothing assigned by the test.
TEST_F(NpcScene, FindsItsPartsAndItsAI) {
  EXPECT_EQ(npc->gameObject().name(), "NPC_" + npc->currentPowerData().fighterName);
  EXPECT_TRUE(npc->aiControl);
  EXPECT_EQ(npc->aiControl->aiParam().melee_rate, 100);
  EXPECT_TRUE(npc->animator);
  EXPECT_TRUE(npc->moveHandler);
  EXPECT_TRUE(npc->bodyTrans);
  EXPECT_TRUE(npc->IsIn(npc->idleState));
}

TEST_F(NpcScene, WalksInAndLandsAHit) {
  // Taken before any frame runs, so a blow that lands during the first wait still counts.
  const int hp = player->HP();
  const bool struck = RunUntil([&] { return npc->IsInCombo(); }, 300);
  ASSERT_TRUE(struck) << "the AI never reached a combo step";
  EXPECT_LT(npc->parts().Position().x, 150.0f) << "walked towards the player";
  EXPECT_TRUE(RunUntil([&] { return player->HP() < hp; }, 300)) << "no blow landed";
}

// The player's beam vibrates on entry and cancels on exit. The computer shares that state but must
// do neither, since the device is in the player's hands.
TEST_F(NpcScene, ItsBeamNeverVibrates) {
  // The setting is turned on so that the silence cannot be explained by vibration being disabled.
  engine::PlayerPrefs::SetInt("VibrateOn", 1);
  haptics().ClearRecords();
  npc->SetKI(100.0f);
  npc->ChangeState(*npc->ultimateMoveState);
  RunFrames(3);
  // Leaving the state by hand runs its exit, where a cancel would be issued.
  npc->ChangeState(*npc->idleState);
  EXPECT_TRUE(haptics().Records(engine::HapticKind::Vibrate).empty());
  EXPECT_TRUE(haptics().Records(engine::HapticKind::Cancel).empty());
}

}  // namespace
