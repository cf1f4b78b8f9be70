#pragma once
// Test fixture for the effects: a headless engine with the "InGameEffect"
// pool, the effect templates registered, and stand-in fighters shaped as the
// spawner expects (root > BODY > SPRITE) with a sound bank on the null back end.

#include <string>
#include <vector>

#include "battle/effects/effect_templates.h"
#include "battle/effects/fighter_effect_spam.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_backend.h"
#include "engine/core/game_object.h"
#include "engine/pool/spawn_pool.h"
#include "foundation/audio/audio_handle.h"
#include "tests/support/headless_engine.h"

namespace effects_test {

namespace et = fighter::effect_templates;

inline engine::audio::ClipRef Clip(const std::string& name, float seconds) {
  const auto frames = static_cast<std::size_t>(seconds * 22050);
  engine::audio::WavData wav{22050, 1, 16, frames, std::vector<std::uint8_t>(frames * 2)};
  return engine::audio::MakeClip(name, std::move(wav));
}

class EffectTest : public testsupport::HeadlessEngineTest {
 protected:
  EffectTest() {
    engine::audio::UseNullBackend();
    et::RegisterEffectTemplates();
    pool = engine::SpawnPool::Create("InGameEffect");
  }
  ~EffectTest() override { engine::audio::ShutdownAudio(); }

  /// A fighter at `position` with every effect item set to the shipped templates; Init not yet run.
  engine::Ref<fighter::FighterEffectSpam> Fighter(const std::string& name, engine::Vector3 position = {}) {
    auto root = engine::GameObject::Create(name);
    root->transform().localPosition = position;
    auto body = engine::GameObject::Create("BODY", &root->transform());
    auto sprite = engine::GameObject::Create("SPRITE", &body->transform());
    sprite->transform().localPosition = {0.0f, 5.0f, 0.0f};
    auto audio = root->AddComponent<fighter::AudioHandle>();
    audio->InitAudio({{fighter::SoundIndex::KI_CHARGE_START, Clip("start", 0.5f), 0.7f, 1.0f, false},
                      {fighter::SoundIndex::KI_CHARGE_LOOP, Clip("loop", 5.0f), 0.7f, 1.0f, true},
                      {fighter::SoundIndex::JUMP, Clip("jump", 0.3f), 0.7f, 1.0f, false}});
    auto spam = root->AddComponent<fighter::FighterEffectSpam>();
    spam->ghostPrefab = std::string(et::kGhost);
    spam->auraPrefab = {std::string(et::kAuraCharge), {}};
    spam->chargeKiGround1Prefab = {std::string(et::kAuraChargeGround1), {0.0f, -2.0f, 0.0f}};
    spam->chargeKiGround2Prefab = {std::string(et::kAuraChargeGround2), {0.0f, -1.0f, 0.0f}};
    spam->tranformAuraPrefab = {std::string(et::kAuraTransform), {}};
    spam->superAuraFx = {std::string(et::kAuraSuper), {0.0f, 10.0f, 0.0f}};
    spam->jumpFXPrefab = {std::string(et::kDustJump), {0.0f, -3.0f, 0.0f}};
    spam->moveFXPrefab = {std::string(et::kDustMove), {-12.0f, 0.0f, 0.0f}};
    spam->smokeFXPrefab = {std::string(et::kSmokeMove), {12.0f, 0.0f, 0.0f}};
    spam->groundSmash = {std::string(et::kGroundSmash), {}};
    spam->blockFxPrefab = {std::string(et::kBlockSpark), {}};
    return spam;
  }

  /// The AudioSource playing sound `index` of the bank Fighter() gives (0 start, 1 loop, 2 jump).
  static engine::AudioSource* SoundOf(const std::string& fighter, int index) {
    auto object = engine::GameObject::Find(fighter + "_sound_" + std::to_string(index));
    return object ? object->GetComponent<engine::AudioSource>().get() : nullptr;
  }

  engine::Ref<engine::SpawnPool> pool;
};

}  // namespace effects_test
