#pragma once
// The AI brain on a recording body, for the AI's table tests.

#include <gtest/gtest.h>

#include "battle/ai/ai_brain.h"
#include "engine/core/random.h"
#include "tests/battle/ai/recording_ai_body.h"

namespace testsupport {

/// A row with every rate 0 and round distances.
inline fighter::ConfigAIRecord Row() {
  fighter::ConfigAIRecord r;
  r.id = 7;
  r.melee_range = 70.0f;
  r.defend_move_range = 100.0f;
  r.strong_atk_range = 100.0f;
  r.action_delay = 0.1f;
  return r;
}

struct Brain {
  RecordingAIBody body;
  fighter::AIBrain ai;
  explicit Brain(const fighter::ConfigAIRecord& row = Row()) {
    ai.SetBody(&body);
    ai.InitData(&row, false);
  }
};

class AIBrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Random::InitState(1234);
    engine::Random::ClearQueued();
  }
  void TearDown() override { engine::Random::ClearQueued(); }
  /// The next draw, 0..99: tells which queued draws a step left unused.
  static int NextDraw() { return fighter::AIBrain::Draw(); }
};

}  // namespace testsupport
