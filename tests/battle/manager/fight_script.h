#pragma once
// A scripted player for whole fights: from `startFrame` it walks towards the
// opponent and jabs in bursts of four, charges KI now and then, fires a blast
// and blocks, for `seconds` of play (30 frames a second). The same pattern as
// tests/game/scripts/play_one_fight.txt, made in code so it can start at any frame.

#include <cstdint>
#include <vector>

#include "engine/input/input_script.h"

namespace fighter::testing {

inline std::vector<engine::ScriptEvent> FightScript(std::uint64_t startFrame, int seconds) {
  std::vector<engine::ScriptEvent> events;
  auto add = [&](std::uint64_t frame, engine::ScriptAction action, const char* name, float value = 0.0f) {
    engine::ScriptEvent e;
    e.frame = frame;
    e.action = action;
    e.name = name;
    e.value = value;
    events.push_back(e);
  };
  using A = engine::ScriptAction;
  std::uint64_t f = startFrame;
  add(f, A::Axis, "Horizontal", 1.0f);
  const std::uint64_t end = startFrame + static_cast<std::uint64_t>(seconds) * 30;
  while (f < end) {
    for (std::uint64_t k = 0; k < 4; ++k) {
      add(f + k * 6, A::Press, "ATK");
      add(f + k * 6 + 2, A::Release, "ATK");
    }
    f += 30;
    const std::uint64_t second = (f - startFrame) / 30;
    if (second % 7 == 0) {
      add(f, A::Press, "CHARGE");
      add(f + 45, A::Release, "CHARGE");
      f += 50;
    }
    if (second % 5 == 0) {
      add(f, A::Press, "KI");
      add(f + 2, A::Release, "KI");
      f += 15;
    }
    if (second % 9 == 0) {
      add(f, A::Press, "BLOCK");
      add(f + 20, A::Release, "BLOCK");
      f += 25;
    }
  }
  return events;
}

}  // namespace fighter::testing
