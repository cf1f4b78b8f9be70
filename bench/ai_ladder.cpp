// The difficulty ladder: 200 seeded fights per difficulty between the fixed
// scripted player and the AI on the arena harness, each fight with a row of
// that difficulty picked as the match set-up does. Prints the player's win
// rate and the mean fight length; the win rate must fall from EASY to HELL.
// A measuring tool, not a test:  build/bin/bench_ai_ladder [fights]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/engine_factory.h"
#include "tests/battle/support/duel.h"
#include "tests/support/ai_fight.h"

namespace {
int Run(int argc, char** argv) {
  const int fights = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
  engine::Log::SetEcho(false);
  const auto made = fighter::MakeGameEngine({});
  const auto rows = testsupport::ShippedAIRows();
  if (rows.empty()) {
    std::fprintf(stderr, "no AI table at %s\n", FIGHTER_DATA_DIR);
    return 1;
  }
  const char* names[] = {"EASY", "MEDIUM", "HARD", "HELL"};
  std::printf("%-7s %7s %10s %9s %8s %12s\n", "level", "fights", "player win", "mean s", "timeouts", "player HP -");
  for (int difficulty = 0; difficulty <= 3; ++difficulty) {
    std::vector<const fighter::ConfigAIRecord*> level;
    for (const auto& r : rows) {
      if (r.diffcult == difficulty) level.push_back(&r);
    }
    if (level.empty()) continue;
    int wins = 0;
    int timeouts = 0;
    double seconds = 0.0;
    double playerHpLost = 0.0;
    for (int seed = 0; seed < fights; ++seed) {
      engine::Random::InitState(static_cast<std::uint32_t>(1000 * difficulty + seed + 1));
      const auto* row = level[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(level.size())))];
      fighter::MatchRules rules;
      rules.difficulty = static_cast<fighter::GameDifficult>(difficulty);
      testsupport::AIFight fight(*row, testsupport::TestLevel(300), rules);
      const testsupport::AIFightResult r = fight.Run();
      wins += r.playerWon ? 1 : 0;
      timeouts += r.ended ? 0 : 1;
      seconds += r.seconds;
      playerHpLost += 300 - std::max(0, fight.player->HP());
    }
    std::printf("%-7s %7d %9.1f%% %9.1f %8d %12.1f\n", names[difficulty], fights, 100.0 * wins / fights,
                seconds / fights, timeouts, playerHpLost / fights);
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "ai-ladder: %s\n", error.what());
    return 1;
  }
}
