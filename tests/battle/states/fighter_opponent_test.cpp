// opponentControl() keeps its cast between calls: it must still follow a handle that
// is pointed at another fighter, and turn to none when the opponent goes.

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/battle/support/duel.h"
#include "tests/support/headless_engine.h"

namespace {

using testsupport::Duel;
using testsupport::StandInOpponent;

class FighterOpponent : public testsupport::HeadlessEngineTest {};

TEST_F(FighterOpponent, FollowsTheHandleAndItsDestruction) {
  Duel duel;
  ASSERT_EQ(duel.p().opponentControl(), duel.npc.get()) << "the opponent the duel set";
  EXPECT_EQ(duel.p().opponentControl(), duel.npc.get()) << "asked again, from the cache";

  testsupport::RecordingParts parts;
  auto otherObject = engine::GameObject::Create("Other");
  auto other = otherObject->AddComponent<StandInOpponent>(&parts);
  duel.p()._oppenent = engine::Ref<fighter::BaseCharacter>(other);
  EXPECT_EQ(duel.p().opponentControl(), other.get()) << "a new opponent replaces the cached one";

  engine::GameObject::Destroy(otherObject);
  RunFrames(1);
  EXPECT_EQ(duel.p().opponentControl(), nullptr) << "a destroyed opponent is none";

  duel.p()._oppenent = nullptr;
  EXPECT_EQ(duel.p().opponentControl(), nullptr) << "no opponent";
  duel.p()._oppenent = engine::Ref<fighter::BaseCharacter>(duel.npc);
  EXPECT_EQ(duel.p().opponentControl(), duel.npc.get()) << "the first opponent again";
}

TEST_F(FighterOpponent, DestroyedButStillHeldIsNone) {
  Duel duel;
  ASSERT_EQ(duel.p().opponentControl(), duel.npc.get());
  // DestroyImmediate marks the object while this test's handle keeps the memory.
  const auto held = duel.npc.weak().lock();
  engine::GameObject::DestroyImmediate(duel.npcObject);
  EXPECT_EQ(duel.p().opponentControl(), nullptr);
}

}  // namespace
