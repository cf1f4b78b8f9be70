// A fight frame after the opening asks nothing of the heap: headless (logic
// only) and drawn by the window's own device, as players get it. Any frame
// that allocates is named with its count, so a new allocation shows where it
// came in.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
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

constexpr int kOpeningFrames = 110;  // the countdown and the fighters' entrances
constexpr int kFightFrames = 900;

class FightAllocations : public BattleManagerTest {
 protected:
  void StartScriptedFight() {
    StartBattle({.mode = GameMode::ARCADE, .difficulty = GameDifficult::HARD, .player = 0, .npc = 1, .map = 2});
    engine::InputService::Current().SetScript(
        testing::FightScript(static_cast<std::uint64_t>(engine().time().frameCount) + 1, 600));
    RunFrames(kOpeningFrames);
  }

  // Steps the fight; the frames that allocated, as "frame N: K", and how many frames ran.
  std::string AllocatingFrames(int frames, int& ran) {
    std::string found;
    for (ran = 0; ran < frames && !manager().fightOver(); ++ran) {
      const std::int64_t before = test_support::AllocationCount();
      RunFrames(1);
      const std::int64_t made = test_support::AllocationCount() - before;
      if (made != 0 && found.size() < 400) {
        found += "frame " + std::to_string(engine().time().frameCount) + ": " + std::to_string(made) + "; ";
      }
    }
    return found;
  }
};

TEST_F(FightAllocations, HeadlessFightFramesAllocateNothing) {
  engine::RenderService::Current().SetDrawEveryFrame(false);
  StartScriptedFight();
  int ran = 0;
  EXPECT_EQ(AllocatingFrames(kFightFrames, ran), "");
  EXPECT_GT(ran, 300) << "the fight ended before the script had played";
}

TEST_F(FightAllocations, DrawnFightFramesOfTheWindowDeviceAllocateNothing) {
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  bool opened = false;
  (void)OpenRenderDevice(VideoOutput::Window, engine::RenderService::Current(), opened);
  if (!opened) GTEST_SKIP() << "SDL has no offscreen video driver here";
  StartScriptedFight();
  RunFrames(60);  // every picture and text of the fight is loaded once
  int ran = 0;
  EXPECT_EQ(AllocatingFrames(300, ran), "");
  EXPECT_GT(ran, 100);
}

}  // namespace
}  // namespace fighter
