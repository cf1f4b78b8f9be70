#pragma once
// The player's fighter and the computer's on recording parts, 100 units
// apart, the player on the left. Frames step by hand in creation order:
// the player's step, then the computer's cycle.

#include <string>
#include <vector>

#include "battle/link/battle_link.h"
#include "battle/npc/npc_control.h"
#include "battle/player/player_control.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "tests/battle/support/duel.h"
#include "tests/battle/support/recording_parts.h"

namespace testsupport {

/// An AI row with every rate 0 and round distances.
inline fighter::ConfigAIRecord QuietAIRow() {
  fighter::ConfigAIRecord r;
  r.id = 1;
  r.melee_range = 70.0f;
  r.defend_move_range = 100.0f;
  r.strong_atk_range = 100.0f;
  r.action_delay = 0.1f;
  return r;
}

struct NpcDuel {
  RecordingParts playerParts;
  RecordingParts npcParts;
  engine::Ref<fighter::PlayerControl> player;
  engine::Ref<fighter::NpcControl> npc;
  std::vector<std::string> matchCalls;  ///< the death rule's hooks, in order

  explicit NpcDuel(std::optional<fighter::ConfigAIRecord> row = QuietAIRow(), fighter::MatchRules rules = {},
                   std::vector<fighter::CharacterInfo> npcLevels = {TestLevel()}) {
    auto playerObject = engine::GameObject::Create("Player");
    auto npcObject = engine::GameObject::Create("Npc");
    npcParts.position = {100.0f, 0.0f, 0.0f};
    player = playerObject->AddComponent<fighter::PlayerControl>(&playerParts);
    npc = npcObject->AddComponent<fighter::NpcControl>(&npcParts);
    player->_oppenent = engine::Ref<fighter::BaseCharacter>(npc);
    npc->_oppenent = engine::Ref<fighter::BaseCharacter>(player);
    player->match = rules;
    npc->match = rules;
    npc->aiRow = row;
    engine::Engine::Current().State<fighter::BattleLink>().showNewEnemy = [this] {
      matchCalls.emplace_back("ShowNewEnemy");
    };
    player->InitFighter({TestLevel()});
    npc->InitFighter(std::move(npcLevels));
    player->StartFight();
    npc->StartFight();
  }
  fighter::PlayerControl& p() { return *player; }
  fighter::NpcControl& n() { return *npc; }
  fighter::AIBrain& ai() { return npc->aiControl->brain; }

  void Frame(const fighter::InputManager& input = {}) {
    player->inputCtr = input;
    player->Step();
    npc->Tick();
    playerParts.NextFrame();
    npcParts.NextFrame();
  }
  void Frames(int count, const fighter::InputManager& input = {}) {
    for (int i = 0; i < count; ++i) Frame(input);
  }
  /// A hit of the player's level on the computer's fighter.
  void HitNpc(fighter::HitDataIndexName index) { npc->OnGetHit(*player->GetHitData(index), npc->parts().Position()); }
};

}  // namespace testsupport
