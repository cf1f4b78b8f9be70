/*
 * Runs the small effect components on pooled or plain objects and checks, at 30 frames a second,
 * when they end, move, turn, scroll or fade. The fixtures register templates in a spawn pool, and
 * a test then spawns one, advances frames and watches the spawn handle or the component's fields.
 * The battle mute and the time scale are static state, so what a test changes there is set back
 * afterwards. The ghost tests add a fixture of their own, with a GhostEffect that has already had
 * its first frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "battle/effects/auto_destroy_fx.h"
#include "battle/effects/auto_move_fx.h"
#include "battle/effects/auto_play_audio.h"
#include "battle/effects/ghost_effect.h"
#include "battle/effects/rotate.h"
#include "battle/effects/scroll_texture.h"
#include "engine/core/time.h"
#include "tests/battle/effects/effect_test_fighter.h"

namespace {

using effects_test::EffectTest;
using fighter::AutoPlayAudio;

class EffectComponentsTest : public EffectTest {
 protected:
  // The mute flag is static and outlives the fixture. Resetting it here also covers a test that a
  // failed ASSERT leaves early.
  ~EffectComponentsTest() override { AutoPlayAudio::SetBattleMuted(false); }

  // A template "Test/<name>" whose object carries what `dress` adds.
  void AddTemplate(const std::string& key, const std::function<void(engine::GameObject&)>& dress) {
    // Key and dress are captured by value, since the pool keeps this function and calls it after
    // AddTemplate has returned.
    pool->AddTemplate(key, [key, dress](engine::Transform* parent) {
      auto object = engine::GameObject::Create(key, parent);
      dress(*object);
      return object;
    });
  }
  // Frames until the spawn ends (at most `limit`).
  int FramesUntilDespawned(const engine::SpawnHandle& spawn, int limit = 200) {
    for (int frame = 1; frame <= limit; ++frame) {
      RunFrames(1);
      // The handle turns false once its own spawn has ended, even if the pool keeps the object for
      // reuse. A result of -1 means the spawn outlived the limit.
      if (!spawn) return frame;
    }
    return -1;
  }
};

TEST_F(EffectComponentsTest, AutoDestroyEndsOnlyTheSpawnItWasAskedFor) {
  AddTemplate("Test/Spark", [](engine::GameObject& o) { o.AddComponent<fighter::AutoDestroyFX>()->lifeTime = 0.5f; });
  const engine::SpawnHandle first = pool->Spawn("Test/Spark");
  const engine::GameObject* instance = first.get();
  EXPECT_EQ(FramesUntilDespawned(first), 15);

  // Despawned early and spawned again: the first spawn's timer must not cut the new one short.
  const engine::SpawnHandle early = pool->Spawn("Test/Spark");
  // Ten of the 15 frames are used up. If the old timer survived the despawn, it would end the
  // second spawn after 5 frames instead of 15.
  RunFrames(10);
  pool->Despawn(early);
  const engine::SpawnHandle again = pool->Spawn("Test/Spark");
  // Fatal, because the check below proves nothing unless the very same object, with its earlier
  // timer, is in use again.
  ASSERT_EQ(again.get(), instance) << "the pool reuses its one instance";
  EXPECT_EQ(FramesUntilDespawned(again), 15);
}

// The lifetime is the longer of the two values times 30: a 2 s clip gives 60 frames, and a 1 s
// life with a 0.4 s clip gives 30. Muting stops the playback but leaves the lifetime as it was, so
// the muted case also lasts 60.
TEST_F(EffectComponentsTest, AutoPlayAudioPlaysUnlessMutedAndLastsTheLongerOfLifeAndClip) {
  struct Case {
    const char* name;
    float lifeTime;
    float clip;
    bool muted;
    int frames;  // until despawned, at 30 frames a second
  };
  const Case cases[] = {
      {"clip longer than life", 0.5f, 2.0f, false, 60},
      {"life longer than clip", 1.0f, 0.4f, false, 30},
      {"muted battle", 0.5f, 2.0f, true, 60},
  };
  for (const Case& c : cases) {
    AutoPlayAudio::SetBattleMuted(c.muted);
    // A key of its own for each case, so that a spawn cannot pick up the template of the case
    // before.
    const std::string key = std::string("Test/") + c.name;
    const float lifeTime = c.lifeTime;
    const auto clip = effects_test::Clip(c.name, c.clip);
    AddTemplate(key, [lifeTime, clip](engine::GameObject& o) {
      o.AddComponent<engine::AudioSource>()->SetClip(clip);
      o.AddComponent<AutoPlayAudio>()->lifeTime = lifeTime;
    });
    const engine::SpawnHandle spawn = pool->Spawn(key);
    ASSERT_TRUE(spawn) << c.name;
    EXPECT_EQ(spawn->GetComponent<engine::AudioSource>()->isPlaying(), !c.muted) << c.name;
    EXPECT_EQ(FramesUntilDespawned(spawn), c.frames) << c.name;
  }
}

TEST_F(EffectComponentsTest, AutoMoveDriftsInGameTime) {
  AddTemplate("Test/Dust", [](engine::GameObject& o) {
    auto move = o.AddComponent<fighter::AutoMoveFX>();
    move->moveDirection = {1.0f, 0.5f, 0.0f};
    move->speed = 30.0f;
  });
  const engine::SpawnHandle dust = pool->Spawn("Test/Dust", {10.0f, 0.0f, 0.0f}, 0.0f);
  // Thirty frames are one second: x goes from 10 to 10 + 1 * 30 = 40 and y from 0 to 0.5 * 30 =
  // 15. The direction is used as given, not normalised, so its length scales the speed.
  RunFrames(30);
  EXPECT_NEAR(dust->transform().position().x, 40.0f, 1e-3f);
  EXPECT_NEAR(dust->transform().position().y, 15.0f, 1e-3f);
  engine::Time::SetTimeScale(0.0f);
  RunFrames(10);
  EXPECT_NEAR(dust->transform().position().x, 40.0f, 1e-3f) << "still while the game is paused";
  engine::Time::SetTimeScale(1.0f);
}

// The turn shows as a change of the x scale, since the sprite is flat: the authored width 2 is
// multiplied by the cosine of the angle, about 1.29 at 50 degrees and -2 at 180, where the object
// appears mirrored. The authored z rotation must stay untouched.
TEST_F(EffectComponentsTest, RotateSpinsAboutTheUprightAxis) {
  auto object = engine::GameObject::Create("Coin");
  object->transform().localRotationZ = 30.0f;
  object->transform().localScale = {2.0f, 1.0f, 1.0f};
  auto rotate = object->AddComponent<fighter::Rotate>();
  const struct {
    int frames;
    float y;  // degrees after that many frames in all
  } steps[] = {{15, 50.0f}, {15, 100.0f}, {24, 180.0f}};
  // The frames add up over the steps: 15, 30 and 54 frames are 0.5, 1 and 1.8 s, which at 100
  // degrees a second gives 50, 100 and 180.
  for (const auto& step : steps) {
    RunFrames(step.frames);
    EXPECT_NEAR(rotate->angle.y, step.y, 1e-2f) << step.y;
    EXPECT_FLOAT_EQ(object->transform().localRotationZ, 30.0f) << step.y;
    EXPECT_NEAR(object->transform().localScale.x, 2.0f * std::cos(step.y * std::numbers::pi_v<float> / 180.0f), 1e-3f)
        << step.y;
  }
}

TEST_F(EffectComponentsTest, ScrollTextureFollowsGameSeconds) {
  auto object = engine::GameObject::Create("Band");
  auto sprite = object->AddComponent<engine::SpriteRenderer>();
  auto scroll = object->AddComponent<fighter::ScrollTexture>();
  EXPECT_FLOAT_EQ(scroll->scrollSpeed, 0.5f);
  RunFrames(1);
  for (int step = 0; step < 3; ++step) {
    RunFrames(20);
    // The offset follows the total game time and not the age of the component, and it wraps to
    // stay below 1: at 3 s, 1.5 becomes 0.5.
    const double expected = engine::Time::timeAsDouble() * 0.5;
    EXPECT_NEAR(sprite->textureOffset.x, expected - std::floor(expected), 1e-4) << step;
    EXPECT_FLOAT_EQ(sprite->textureOffset.y, 0.0f);
  }
}

class GhostEffectTest : public EffectComponentsTest {
 protected:
  GhostEffectTest() {
    ghost = engine::GameObject::Create("P1")->AddComponent<fighter::GhostEffect>();
    RunFrames(1);  // Start
  }
  // Spawned from the pool's ghost template, not created by hand, so that the part can be despawned
  // later.
  engine::Ref<engine::SpriteRenderer> Part(int i) {
    const engine::SpawnHandle part = pool->Spawn(fighter::effect_templates::kGhost);
    part->SetName("Part" + std::to_string(i));
    return part->GetComponent<engine::SpriteRenderer>();
  }
  engine::Ref<fighter::GhostEffect> ghost;
};

TEST_F(GhostEffectTest, StartsFromItsAuthoredColourAndFindsThePool) {
  EXPECT_EQ(ghost->effectPool, pool);
  EXPECT_FLOAT_EQ(ghost->alpha, 100.0f);
  EXPECT_FALSE(ghost->isActive);
}

TEST_F(GhostEffectTest, PartsFadeFromTheNewestToTheOldest) {
  // Part i of n, counted from the oldest, gets the full alpha times i / n. With 0.8 and four parts
  // that is 0, 0.2, 0.4 and 0.6, so even the newest stays below the full value.
  const struct {
    int parts;
    std::vector<float> alphas;  // oldest first
  } cases[] = {{1, {0.0f}}, {2, {0.0f, 0.4f}}, {4, {0.0f, 0.2f, 0.4f, 0.6f}}};
  for (const auto& c : cases) {
    ghost->ghostList.clear();
    for (int i = 0; i < c.parts; ++i) ghost->ghostList.push_back(Part(i));
    ghost->RunGhostFx({0.2f, 0.4f, 1.0f, 0.8f});
    RunFrames(1);
    for (int i = 0; i < c.parts; ++i) {
      const engine::Color shown = ghost->ghostList[static_cast<std::size_t>(i)]->color;
      EXPECT_NEAR(shown.a, c.alphas[static_cast<std::size_t>(i)], 1e-5f) << c.parts << " parts, part " << i;
      EXPECT_FLOAT_EQ(shown.b, 1.0f);
    }
    // The oldest part is computed last and its alpha is 0, so that is what remains in the
    // component's own colour.
    EXPECT_NEAR(ghost->color.a, 0.0f, 1e-5f) << "keeps the last alpha computed";
    // Parts go back to the pool before the next case clears the list that refers to them.
    for (auto& part : ghost->ghostList) pool->Despawn(part->gameObject());
  }
}

TEST_F(GhostEffectTest, SpawnCycleRunsOnlyWhileActiveAndTheGameRuns) {
  ghost->RunGhostFx({1, 1, 1, 0.5f});
  std::vector<int> counter;
  for (int i = 0; i < 5; ++i) {
    RunFrames(1);
    counter.push_back(ghost->frameSpawm);
  }
  // The counter falls by one a frame and starts again at 2 after 0, a cycle of three frames.
  EXPECT_EQ(counter, (std::vector<int>{2, 1, 0, 2, 1}));
  engine::Time::SetTimeScale(0.0f);
  RunFrames(3);
  EXPECT_EQ(ghost->frameSpawm, 1) << "frozen at time scale 0";
  engine::Time::SetTimeScale(1.0f);
  // Time runs again before the stop, so the unchanged counter below is due to the stop and not to
  // the pause.
  ghost->StopGhostFx();
  RunFrames(3);
  EXPECT_EQ(ghost->frameSpawm, 1) << "stopped";
}

TEST_F(GhostEffectTest, AFadedPartLeavesTheListAndGoesBackToThePool) {
  auto part = Part(0);
  ghost->ghostList.push_back(part);
  // Starts the fade directly, without RunGhostFx, so that the list holds just this part. It is
  // still there after 14 frames and gone after 15, which is half a second.
  ghost->StartCoroutine(ghost->FadeTrailPart(part));
  RunFrames(14);
  EXPECT_EQ(ghost->ghostList.size(), 1u);
  RunFrames(1);
  EXPECT_TRUE(ghost->ghostList.empty());
  EXPECT_FALSE(pool->IsSpawned(part->gameObject()));
}

}  // namespace
