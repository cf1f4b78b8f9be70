// One frame of the player's fighter in a fight, logic only (headless: no
// drawing): the player's fighter flying with the stick held, the stand-in
// opponent, two KI blasts in flight and a growing beam, on the real
// templates, physics world and effect pool.
//
//   BM_PlayerFightFrame   a whole headless engine frame of that scene
//   BM_PlayerStateStep    the player's state cycle alone (input snapshot, ExcuseState, CheckNextState)

#include <benchmark/benchmark.h>

#include <memory>

#include "battle/data/character_info_loader.h"
#include "battle/player/fighter_template_parts.h"
#include "battle/skills/ki_blast.h"
#include "battle/skills/skill_templates.h"
#include "battle/skills/vorpel.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/pool/spawn_pool.h"
#include "game/engine_factory.h"
#include "tests/battle/support/duel.h"
#include "tests/support/fighter_stand_ins.h"
#include "tests/support/headless_engine.h"

namespace {

struct PlayerFight {
  explicit PlayerFight(engine::Engine& /*engine*/) {
    pool = engine::SpawnPool::Create("InGameEffect");
    fighter::RegisterSkillTemplates();
    testsupport::BuildPlainStage(-600.0f, 600.0f, 600.0f, 0.0f);
    auto playerRoot = fighter::BuildFighter(fighter::PlayerTemplateSettings(), fighter::PlayerTemplateParts());
    auto npcRoot = fighter::BuildFighter(fighter::AiTemplateSettings(),
                                         fighter::ControlledTemplateParts([](engine::GameObject& root) {
                                           root.AddComponent<testsupport::StandInOpponent>(nullptr);
                                         }));
    const float standing = fighter::kBodySize.y * 0.5f;
    playerRoot->transform().SetPosition({-200.0f, standing, 0.0f});
    npcRoot->transform().SetPosition({200.0f, standing, 0.0f});
    player = playerRoot->GetComponent<fighter::PlayerControl>();
    npc = npcRoot->GetComponent<testsupport::StandInOpponent>();
    player->_oppenent = engine::Ref<fighter::BaseCharacter>(npc);
    npc->_oppenent = engine::Ref<fighter::BaseCharacter>(player);
    const fighter::CharacterInfo level = fighter::LoadCharacterInfo("blue_talmek_lv1").value();
    player->InitFighter({level});
    npc->InitFighter({level});
    npc->selfStep = true;
    player->StartFight();
    npc->StartFight();
    // Two blasts and a beam flying up into the empty sky: live for the whole run.
    SpawnBlasts();
    auto spawn = pool->Spawn(fighter::effect_names::kBeam, {0.0f, 300.0f, 0.0f}, 90.0f);
    beam = spawn->GetComponent<fighter::Vorpel>();
    beam->StartSkill(*player);
  }
  void SpawnBlasts() {
    for (auto& old : blasts) pool->Despawn(old->gameObject());
    blasts.clear();
    for (float x : {-100.0f, 100.0f}) {
      auto spawn = pool->Spawn(fighter::effect_names::kKiBlast, {x, 300.0f, 0.0f}, 90.0f);
      auto blast = spawn->GetComponent<fighter::KiBlast>();
      blast->StartSkill(*player);
      blasts.push_back(blast);
    }
  }
  /// Keeps the skills in flight (a blast lives 5 s): fresh blasts, the beam restarted.
  void Refresh(int frame) {
    if (frame % 120 != 0) return;
    SpawnBlasts();
    beam->StartSkill(*player);
  }

  engine::Ref<engine::SpawnPool> pool;
  engine::Ref<fighter::PlayerControl> player;
  engine::Ref<testsupport::StandInOpponent> npc;
  std::vector<engine::Ref<fighter::KiBlast>> blasts;
  engine::Ref<fighter::Vorpel> beam;
};

engine::EngineSettings SettingsIn(const testsupport::TempFolder& folder) {
  engine::EngineSettings settings;
  settings.persistentDataPath = folder.path();
  return settings;
}

void BM_PlayerFightFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  testsupport::TempFolder folder;
  const auto made = fighter::MakeGameEngine(SettingsIn(folder));  // with the animation and physics systems
  engine::Engine& engine = *made;
  PlayerFight fight(engine);
  engine::Input::SetVirtualAxis("Horizontal", 1.0f);
  engine.Step();
  int frame = 0;
  for (auto _ : state) {
    fight.Refresh(++frame);
    // Back and forth across the stage, so Move keeps stepping and turning.
    if (frame % 60 == 0) engine::Input::SetVirtualAxis("Horizontal", (frame / 60) % 2 == 0 ? 1.0f : -1.0f);
    engine.Step();
  }
  benchmark::DoNotOptimize(fight.player->KI());
  state.counters["blasts_live"] = static_cast<double>(fight.pool->SpawnedCount(fighter::effect_names::kKiBlast));
}
BENCHMARK(BM_PlayerFightFrame)->Unit(benchmark::kMicrosecond);

void BM_PlayerStateStep(benchmark::State& state) {
  engine::Log::SetEcho(false);
  testsupport::TempFolder folder;
  const auto made = fighter::MakeGameEngine(SettingsIn(folder));  // with the animation and physics systems
  engine::Engine& engine = *made;
  PlayerFight fight(engine);
  engine.Step();
  fighter::PlayerControl& player = *fight.player;
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    player.inputCtr.moveX = (frame / 60) % 2 == 0 ? 1.0f : -1.0f;
    player.Step();
  }
  benchmark::DoNotOptimize(player.KI());
}
BENCHMARK(BM_PlayerStateStep)->Unit(benchmark::kNanosecond);

}  // namespace
