// A scripted player drives its fighter, built from the "Characters/PLAYER"
// template on its own components, through every state against a stand-in
// opponent that only stands and blocks. The stand-in hears each state the
// player enters (AlertAI); the test asserts the whole list was passed.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "battle/data/character_info_loader.h"
#include "battle/player/fighter_template_parts.h"
#include "battle/skills/skill_templates.h"
#include "engine/core/engine.h"
#include "engine/input/input_service.h"
#include "engine/physics/physics_world.h"
#include "engine/pool/spawn_pool.h"
#include "tests/battle/support/duel.h"
#include "tests/support/fighter_stand_ins.h"
#include "tests/support/headless_engine.h"

namespace {

using fighter::StateID;

class PlayerScript : public testsupport::HeadlessEngineTest {
 protected:
  PlayerScript() {
    engine::SpawnPool::Create("InGameEffect");
    fighter::RegisterSkillTemplates();
    testsupport::BuildPlainStage(-600.0f, 600.0f, 600.0f, 0.0f);
    RunFrames(1);
  }
};

TEST_F(PlayerScript, KeyboardScriptPassesThroughEveryState) {
  auto playerRoot = fighter::BuildFighter(fighter::PlayerTemplateSettings(), fighter::PlayerTemplateParts());
  auto npcRoot = fighter::BuildFighter(fighter::AiTemplateSettings(),
                                       fighter::ControlledTemplateParts([](engine::GameObject& root) {
                                         root.AddComponent<testsupport::StandInOpponent>(nullptr);
                                       }));
  const float standing = fighter::kBodySize.y * 0.5f;
  // The fighters start 80 units apart, on either side of x 0.
  playerRoot->transform().SetPosition({-40.0f, standing, 0.0f});
  npcRoot->transform().SetPosition({40.0f, standing, 0.0f});
  auto player = playerRoot->GetComponent<fighter::PlayerControl>();
  auto npc = npcRoot->GetComponent<testsupport::StandInOpponent>();
  ASSERT_TRUE(player && npc);
  player->_oppenent = engine::Ref<fighter::BaseCharacter>(npc);
  npc->_oppenent = engine::Ref<fighter::BaseCharacter>(player);
  auto lv1 = fighter::LoadCharacterInfo("blue_talmek_lv1");
  auto lv2 = fighter::LoadCharacterInfo("blue_talmek_lv2");
  ASSERT_TRUE(lv1 && lv2);
  // The player gets two levels because the script has to reach a transform, which needs a level to
  // move up to.
  player->InitFighter({lv1.value(), lv2.value()});
  npc->InitFighter({lv1.value()});
  npc->selfStep = true;
  player->StartFight();
  npc->StartFight();

  // Frames are counted from here; each script line is "frame action name [value]".
  const auto start = static_cast<int>(engine::Time::frameCount());
  const std::pair<int, const char*> script[] = {
      {5, "axis Horizontal 1"},
      {12, "axis Horizontal 0"},  // Move, Idle
      {20, "press J"},
      {21, "release J"},
      {27, "press J"},
      {28, "release J"},  // combo steps
      {34, "press J"},
      {35, "release J"},
      {41, "press J"},
      {42, "release J"},
      {70, "press L"},
      {71, "release L"},  // KI blast
      {95, "press K"},
      {110, "release K"},  // Block
      {115, "press I"},
      {118, "press K"},
      {119, "release K"},
      {119, "release I"},  // Counter
      {140, "press I"},
      {230, "release I"},  // charge to full
      {235, "press I"},
      {290, "press J"},
      {291, "release J"},
      {291, "release I"},  // transform,
                           // SuperMove
      {320, "press U"},
      {321, "release U"},  // teleport
      {350, "press I"},
      {353, "press L"},
      {354, "release L"},
      {354, "release I"},  // ultimate
      {360, "press Space"},
      {361, "release Space"},
  };
  std::ostringstream text;
  // The input script uses absolute frame numbers, so start is added to each line: with start at 3,
  // "press J" at 20 is written as "23 press J".
  for (const auto& [frame, line] : script) text << start + frame << ' ' << line << '\n';
  auto parsed = engine::ParseInputScript(text.str());
  // A typing error in the script stops the test here with the parser's message, and not later as a
  // state that was never reached.
  ASSERT_FALSE(parsed.error.has_value()) << parsed.error->message;
  engine::Engine::Current().Service<engine::InputService>().SetScript(std::move(parsed.events));

  // What the stand-in does besides standing and blocking: it opens itself to the teleport,
  // its blows reach the player twice, and at the end it has one hit point left.
  const std::map<int, std::function<void()>> scaffold = {
      {318, [&] { npc->canBeDashAtk = true; }},
      {345,
       [&] {
         // The teleport at 320 is over by now, so the window closes again. KI is refilled in the
         // same step to pay for the ultimate pressed at 353.
         npc->canBeDashAtk = false;
         player->SetKI(100.0f);
       }},
      {460,
       [&] {
         // Chooses the normal blow, then lands it where the player stands, for the HitNormal
         // state.
         npc->SetHitDataIndex(fighter::HitDataIndexName::ATK_COMBO_1);
         npc->hitOpponent(player->transform().position());
       }},
      {480,
       [&] {
         // The heavier blow does the same for HitHard, 20 frames later.
         npc->SetHitDataIndex(fighter::HitDataIndexName::SUPER_ATK_1);
         npc->hitOpponent(player->transform().position());
       }},
      {540,
       [&] {
         // With one hit point left, a single punch ends the fight and takes the player to Win.
         npc->SetHP(1);
         playerRoot->transform().SetPosition({npc->transform().position().x - 40.0f, standing, 0.0f});
         // The first script ended at frame 361, so a new one loses no events. Its press comes at
         // 542, two frames after the move above.
         engine::Engine::Current().Service<engine::InputService>().SetScript(
             engine::ParseInputScript(std::to_string(start + 542) + " press J\n" + std::to_string(start + 543) +
                                      " release J\n")
                 .events);
       }},
  };
  int npcDamagedByMelee = 0;
  for (int frame = 1; frame <= 600; ++frame) {
    // The scaffold acts before the frame of the same number runs, so its changes already count in
    // that frame.
    if (auto it = scaffold.find(frame); it != scaffold.end()) it->second();
    const int hp = npc->HP();
    RunFrames(1);
    // Counts frames in which HP fell, not separate hits. The range covers the J presses at 20, 27,
    // 34 and 41 and closes before the KI blast at 70, so blast damage is left out.
    if (frame >= 20 && frame < 65 && npc->HP() < hp) ++npcDamagedByMelee;  // the combo only
  }

  // States are entered many times, and the set reduces the alerts to the distinct ids.
  const std::set<StateID> seen(npc->alerts.begin(), npc->alerts.end());
  for (StateID id : {StateID::IdleStateID, StateID::MoveStateID, StateID::BlockStateID, StateID::ChargeEnergyStateID,
                     StateID::DashStateID, StateID::AtkComboStateID, StateID::SuperMoveStateID,
                     StateID::NormalMoveStateID, StateID::CounterStateID, StateID::UltimateMoveStateID,
                     StateID::HitNormalStateID, StateID::HitHardStateID, StateID::NullStateID}) {
    EXPECT_TRUE(seen.count(id)) << "never entered state " << static_cast<int>(id);
  }
  EXPECT_EQ(player->currentPowerLevel, 1) << "the charge at full KI transformed";
  // Four punches are scripted and two are enough, so the check does not depend on every step of
  // the combo connecting.
  EXPECT_GE(npcDamagedByMelee, 2) << "melee hits reached the opponent through the attack box";
  EXPECT_TRUE(player->IsIn(player->winState));
  EXPECT_TRUE(npc->isDead());
}

}  // namespace
