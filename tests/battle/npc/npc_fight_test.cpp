// Whole fights on the arena harness: the scripted player against the AI of
// each difficulty of the shipped table; every fight ends.

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "tests/battle/support/duel.h"
#include "tests/support/ai_fight.h"
#include "tests/support/headless_engine.h"

namespace {

// Plays one complete fight for each difficulty from 0 to 3, using the first table row that carries
// that number. A seed derived from the difficulty makes a failing fight repeatable.
class NpcFight : public testsupport::HeadlessEngineTest {};

TEST_F(NpcFight, AFightAtEachDifficultyEnds) {
  const auto rows = testsupport::ShippedAIRows();
  ASSERT_FALSE(rows.empty());
  for (int difficulty = 0; difficulty <= 3; ++difficulty) {
    const fighter::ConfigAIRecord* row = nullptr;
    for (const auto& r : rows) {
      if (r.diffcult == difficulty) {
        row = &r;
        break;
      }
    }
    // Stops before the null row is dereferenced below.
    ASSERT_NE(row, nullptr) << "no row for difficulty " << difficulty;
    engine::Random::InitState(100 + static_cast<std::uint32_t>(difficulty));
    fighter::MatchRules rules;
    rules.difficulty = static_cast<fighter::GameDifficult>(difficulty);
    // 300 HP, against the 1000 used in the duel tests, keeps the fights short.
    testsupport::AIFight fight(*row, testsupport::TestLevel(300), rules);
    const testsupport::AIFightResult result = fight.Run();
    EXPECT_TRUE(result.ended) << "difficulty " << difficulty << " still going after " << result.seconds << " s";
    // Exactly one fighter may be dead, so a double knockout fails as well as a fight with no
    // loser.
    EXPECT_TRUE(fight.player->isDead() != fight.npc->isDead()) << "difficulty " << difficulty;
  }
}

}  // namespace
