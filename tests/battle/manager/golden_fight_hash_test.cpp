// The determinism guard of the fight (as Box2D hashes its world after N
// fixed steps): a seeded engine, an arcade match, the scripted player of
// fight_script.h, 60 seconds. Every frame's state (battle_state_hash.h) is
// folded into one hash that must match the recorded constant, and a second
// run must give the same hash on every frame.
//
// When a change is meant to move the fight (new timings, other AI numbers,
// another stage), re-record: the failure prints the new hash; say in the
// commit why it moved. An unexplained change is a determinism fault.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input_service.h"
#include "tests/battle/manager/battle_manager_fixture.h"
#include "tests/battle/manager/battle_state_hash.h"
#include "tests/battle/manager/fight_script.h"

namespace fighter {
namespace {

// Recorded from a run of this test; see the top of the file for how to re-record.
constexpr std::uint64_t kSixtySecondFightHash = 0x67343fe202ebd77cULL;
constexpr int kFrames = 60 * 30;

class GoldenFightHash : public testing::BattleManagerTest {
 protected:
  std::vector<std::uint64_t> RunFight() {
    StartBattle({.mode = GameMode::ARCADE, .difficulty = GameDifficult::HARD, .player = 0, .npc = 3, .map = 1});
    engine::Engine::Current().Service<engine::InputService>().SetScript(
        testing::FightScript(static_cast<std::uint64_t>(engine().time().frameCount) + 1, 60));
    std::vector<std::uint64_t> frames;
    frames.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
      RunFrames(1);
      frames.push_back(testing::HashFight(manager()));
    }
    return frames;
  }
};

std::uint64_t Fold(const std::vector<std::uint64_t>& frames) {
  testing::StateHash h;
  for (const std::uint64_t f : frames) h.Add(static_cast<std::int64_t>(f));
  return h.value();
}

TEST_F(GoldenFightHash, SameSeedAndScriptGiveTheSameStateOnEveryFrame) {
  const auto first = RunFight();
  RestartEngine();
  RegisterGameContent();
  const auto second = RunFight();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    ASSERT_EQ(first[i], second[i]) << "the runs part at frame " << i;
  }
}

TEST_F(GoldenFightHash, SixtySecondFightMatchesTheRecordedHash) {
  const std::uint64_t hash = Fold(RunFight());
  EXPECT_EQ(hash, kSixtySecondFightHash) << "fight hash 0x" << std::hex << hash;
}

}  // namespace
}  // namespace fighter
