// A whole beam clash between two real ultimates on the fighter templates:
// the player's taps of SCREEN_TAB push its beam, the opponent's beam is
// pushed back to nothing, the opponent takes its losing hit, and the
// player's beam goes on to its five repeated hits and the final one.

#include <gtest/gtest.h>

#include <sstream>

#include "battle/data/character_info_loader.h"
#include "battle/player/fighter_template_parts.h"
#include "battle/skills/skill_templates.h"
#include "battle/skills/vorpel.h"
#include "engine/core/engine.h"
#include "engine/input/input_service.h"
#include "engine/physics/physics_world.h"
#include "engine/pool/spawn_pool.h"
#include "tests/battle/support/duel.h"
#include "tests/support/fighter_stand_ins.h"
#include "tests/support/headless_engine.h"

namespace {

class BeamClashScene : public testsupport::HeadlessEngineTest {
 protected:
  BeamClashScene() {
    pool = engine::SpawnPool::Create("InGameEffect");
    fighter::RegisterSkillTemplates();
    testsupport::BuildPlainStage(-600.0f, 600.0f, 600.0f, 0.0f);
    auto root = fighter::BuildFighter(fighter::PlayerTemplateSettings(), fighter::PlayerTemplateParts());
    auto npcRoot = fighter::BuildFighter(fighter::AiTemplateSettings(),
                                         fighter::ControlledTemplateParts([](engine::GameObject& r) {
                                           r.AddComponent<testsupport::StandInOpponent>(nullptr);
                                         }));
    // Half the body height puts a body's centre where its lower edge rests on y = 0; a body 40
    // high would stand at y = 20.
    const float standing = fighter::kBodySize.y * 0.5f;
    root->transform().SetPosition({-150.0f, standing, 0.0f});
    npcRoot->transform().SetPosition({150.0f, standing, 0.0f});
    player = root->GetComponent<fighter::PlayerControl>();
    npc = npcRoot->GetComponent<testsupport::StandInOpponent>();
    player->_oppenent = engine::Ref<fighter::BaseCharacter>(npc);
    npc->_oppenent = engine::Ref<fighter::BaseCharacter>(player);
    // Both fighters get the same level data, so neither has an advantage in the numbers and the
    // taps decide the clash.
    const auto level = fighter::LoadCharacterInfo("blue_talmek_lv1").value();
    player->InitFighter({level});
    npc->InitFighter({level});
    npc->selfStep = true;
    player->StartFight();
    npc->StartFight();
    RunFrames(1);
  }

  engine::Ref<engine::SpawnPool> pool;
  engine::Ref<fighter::PlayerControl> player;
  engine::Ref<testsupport::StandInOpponent> npc;
};

TEST_F(BeamClashScene, TapsWinTheClashAndTheBeamStrikesTheLoser) {
  player->SetKI(100.0f);
  npc->SetKI(100.0f);
  player->ChangeState(*player->ultimateMoveState);
  npc->ChangeState(*npc->ultimateMoveState);

  // A tap every third frame from 1.2 s on, for four seconds.
  const auto start = engine::Time::frameCount();
  std::ostringstream script;
  // At 30 frames a second, 36 is 1.2 s and 156 is 5.2 s, which makes 40 taps. Each press is
  // released one frame later and the button stays up for another frame: down at 36, up at 37, down
  // again at 39. Without the release the button would simply be held.
  for (int f = 36; f < 156; f += 3)
    script << start + f << " press SCREEN_TAB\n" << start + f + 1 << " release SCREEN_TAB\n";
  auto parsed = engine::ParseInputScript(script.str());
  ASSERT_FALSE(parsed.error.has_value());
  engine::Engine::Current().Service<engine::InputService>().SetScript(std::move(parsed.events));

  bool clashed = false;
  bool npcLost = false;
  // Ten seconds, one frame at a time: the clash flag and the hit states may be gone again by the
  // end, so each is latched in the frame it appears.
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames(1);
    clashed = clashed || player->ultimateMoveState->hitUltimateMove;
    npcLost = npcLost || npc->IsIn(npc->hitNormalState) || npc->IsIn(npc->hitHardState);
  }
  EXPECT_TRUE(clashed) << "both beams saw their opponent ahead and met";
  EXPECT_TRUE(npcLost) << "the opponent took its losing hit";
  // The losses add up to 134 + 140 + 168 = 442 points, so one repeated hit too many or too few
  // shows up as a difference of 28.
  EXPECT_EQ(npc->HP(), npc->maxHP - 134 - 5 * 28 - 168) << "losing hit, five repeated hits, final hit";
  EXPECT_EQ(player->HP(), player->maxHP);
  EXPECT_TRUE(player->IsIn(player->idleState)) << "the final hit ended the player's ultimate";
  EXPECT_EQ(pool->SpawnedCount(fighter::effect_names::kBeam), 0) << "both beams returned";
}

}  // namespace
