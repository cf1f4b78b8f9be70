// A fight frame after the opening asks nothing of the heap: headless (logic
// only) over whole scripted fights, and drawn by the window's own device as
// players get it. Every frame that allocates is named with its count, so a new
// allocation shows the frame it came in.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/input/input_service.h"
#include "engine/render/render_service.h"
#include "game/engine_factory.h"
#include "tests/battle/manager/battle_manager_fixture.h"
#include "tests/battle/manager/fight_script.h"
#include "tests/support/allocation_counter.h"

namespace fighter {
namespace {

using testing::BattleManagerTest;
using testing::MatchSetup;

constexpr int kOpeningFrames = 110;  // the countdown and both fighters' entrances
constexpr int kMaxFightFrames = 3000;

class FightAllocations : public BattleManagerTest {
 protected:
  void StartScriptedFight(const MatchSetup& match) {
    StartBattle(match);
    engine().Service<engine::InputService>().SetScript(
        testing::FightScript(static_cast<std::uint64_t>(engine().time().frameCount) + 1, 600));
    RunFrames(kOpeningFrames);
  }

  /// Steps the fight until it ends (at most `frames`); the frames that allocated, as
  /// "frame N: K; ", and in `ran` how many frames were stepped.
  std::string AllocatingFrames(int frames, int& ran, bool countHeapBlocks = false) {
    std::string found;
    int allocating = 0;
    for (ran = 0; ran < frames && !manager().fightOver(); ++ran) {
      const std::int64_t before = test_support::AllocationCount();
      const std::int64_t blocksBefore = test_support::HeapBlockCount();
      RunFrames(1);
      const std::int64_t made = test_support::AllocationCount() - before;
      const std::int64_t blocks = countHeapBlocks ? test_support::HeapBlockCount() - blocksBefore : 0;
      if (made == 0 && blocks == 0) continue;
      if (++allocating <= 20) {
        found += "frame " + std::to_string(engine().time().frameCount) + ": " + std::to_string(made);
        if (countHeapBlocks) found += " (" + std::to_string(blocks) + " heap blocks)";
        found += "; ";
      }
    }
    if (allocating > 20) found += "and " + std::to_string(allocating - 20) + " frames more";
    return found;
  }
};

// Each fighter the computer plays and each stage, so every fighter's skills and effects are met.
TEST_F(FightAllocations, HeadlessFightFramesAllocateNothingUntilTheFightEnds) {
  const MatchSetup matches[] = {
      {.mode = GameMode::ARCADE, .difficulty = GameDifficult::HARD, .player = 0, .npc = 1, .map = 0},
      {.mode = GameMode::ARCADE, .difficulty = GameDifficult::HARD, .player = 0, .npc = 2, .map = 1},
      {.mode = GameMode::ARCADE, .difficulty = GameDifficult::HARD, .player = 0, .npc = 3, .map = 2},
      {.mode = GameMode::ARCADE, .difficulty = GameDifficult::HARD, .player = 0, .npc = 4, .map = 0},
  };
  for (const MatchSetup& match : matches) {
    SCOPED_TRACE("npc " + std::to_string(match.npc) + " on map " + std::to_string(match.map));
    engine().Service<engine::RenderService>().SetDrawEveryFrame(false);
    StartScriptedFight(match);
    int ran = 0;
    EXPECT_EQ(AllocatingFrames(kMaxFightFrames, ran), "");
    EXPECT_TRUE(manager().fightOver()) << "the fight did not end in " << ran << " frames";
    EXPECT_GT(ran, 300) << "the fight ended before the script had played";
    RestartEngine();
    RegisterGameContent();
  }
}

// Drawn by the window's own device, as players get it: no C++ allocation and no heap block of any
// library (SDL's, SDL_ttf's) from the end of the opening to the end of the fight, through the
// effects' first showings, the changing figures and the K.O. banner.
TEST_F(FightAllocations, DrawnFightFramesOfTheWindowDeviceAllocateNothing) {
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  const MatchSetup matches[] = {
      {.mode = GameMode::ARCADE, .difficulty = GameDifficult::HARD, .player = 0, .npc = 1, .map = 2},
      {.mode = GameMode::ARCADE, .difficulty = GameDifficult::HARD, .player = 0, .npc = 3, .map = 0},
  };
  // The sanitized build draws many times slower and counts no heap blocks: one fight is enough there.
#if defined(FIGHTER_SANITIZE)
  const std::span<const MatchSetup> played(matches, 1);
#else
  const std::span<const MatchSetup> played(matches);
#endif
  for (const MatchSetup& match : played) {
    SCOPED_TRACE("npc " + std::to_string(match.npc) + " on map " + std::to_string(match.map));
    bool opened = false;
    (void)OpenRenderDevice(VideoOutput::Window, engine().Service<engine::RenderService>(), opened);
    if (!opened) GTEST_SKIP() << "SDL has no offscreen video driver here";
    StartScriptedFight(match);
    int ran = 0;
    EXPECT_EQ(AllocatingFrames(kMaxFightFrames, ran, true), "");
    EXPECT_TRUE(manager().fightOver()) << "the fight did not end in " << ran << " frames";
    EXPECT_GT(ran, 300) << "the fight ended before the script had played";
    RestartEngine();
    RegisterGameContent();
  }
}

}  // namespace
}  // namespace fighter
