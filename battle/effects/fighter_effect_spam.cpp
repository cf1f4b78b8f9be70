/*
 * Takes effect instances by template path and stands them at points worked out from the fighter's
 * BODY. Init must run first: it fills the weak handles to the body parts and the pool, which the
 * other methods test before use, so a failed lookup turns spawns into no-ops. Auras are recorded
 * in objectSpawn and leave together through HideAuras, while jump and step dust is spawned without
 * a record. Offset placement and the super aura share one movable point, whose position holds only
 * until the next such call.
 */
#include "battle/effects/fighter_effect_spam.h"

#include "battle/effects/built_scale.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_handle.h"
#include "foundation/boot/game_config.h"

namespace fighter {
namespace {

engine::Vector3 Times(engine::Vector3 a, engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

}  // namespace

engine::Transform* FighterEffectSpam::body() const { return _trans ? &_trans->transform() : nullptr; }
engine::Transform* FighterEffectSpam::spawnPoint() const { return _tmpTrans ? &_tmpTrans->transform() : nullptr; }

bool FighterEffectSpam::Ready() const { return _trans && _tmpTrans && effectPool; }

void FighterEffectSpam::Init() {
  objectSpawn.clear();
  objectSpawn.reserve(kAurasShownAtOnce);
  // Taken before the first early return, so SpawnJumpFX can still play its sound on a fighter
  // without BODY.
  audioHandle = gameObject().GetComponent<AudioHandle>();
  if (transform().childCount() == 0) {
    engine::Log::Error("[Effects] " + gameObject().name() + " has no BODY child; it shows no effects");
    return;
  }
  // The first child is used as BODY whatever its name, so the order of children under the root
  // matters.
  engine::Transform& bodyTrans = transform().GetChild(0);
  _trans = bodyTrans.gameObject().self();
  if (engine::Transform* sprite = bodyTrans.Find("SPRITE")) {
    _spriteTrans = sprite->gameObject().self();
  } else {
    engine::Log::Warning("[Effects] " + gameObject().name() + " has no SPRITE; auras stand at BODY");
    _spriteTrans = _trans;
  }
  auto point = engine::GameObject::Create("SpamEffPoint", &bodyTrans);
  point->transform().localPosition = {};
  point->transform().localScale = {1.0f, 1.0f, 1.0f};
  _tmpTrans = point;
  // Runs before the pool lookup because super auras are instantiated directly: it needs the spawn
  // point made just above, and works even when no pool is found.
  PrepareSuperAuras();

  effectPool = engine::SpawnPool::Find(GameConfig::EFFECT_POOL_NAME);
  if (!effectPool) {
    engine::Log::Error("[Effects] no pool " + std::string(GameConfig::EFFECT_POOL_NAME) + " for " +
                       gameObject().name());
    return;
  }
  AddPoolPrefab(ghostPrefab, 10, 10);
  for (const FighterEffectItem* item :
       {&auraPrefab, &tranformAuraPrefab, &chargeKiGround1Prefab, &chargeKiGround2Prefab, &jumpFXPrefab, &smokeFXPrefab,
        &moveFXPrefab, &groundSmash, &blockFxPrefab}) {
    AddPoolPrefab(item->prefab, 1, 1);
  }
}

// ---- pool ---------------------------------------------------------------------------

void FighterEffectSpam::AddPoolPrefab(std::string_view prefab, int preloadAmount, int /*limitAmount*/) const {
  engine::SpawnPool* pool = effectPool.get();
  if (pool == nullptr || prefab.empty() || pool->HasSubPool(prefab)) return;
  pool->AddSubPool(prefab, preloadAmount);
}

void FighterEffectSpam::AddNewPrefab(std::string_view prefab, int preloadAmount, int limitAmount) const {
  AddPoolPrefab(prefab, preloadAmount, limitAmount);
}

engine::SpawnHandle FighterEffectSpam::SpawnPrefab(std::string_view prefab) const {
  engine::SpawnPool* pool = effectPool.get();
  if (pool == nullptr || prefab.empty()) return {};
  return pool->Spawn(prefab);
}

void FighterEffectSpam::DespawnPrefab(const engine::SpawnHandle& instance) const {
  if (engine::SpawnPool* pool = effectPool.get()) pool->Despawn(instance);
}

void FighterEffectSpam::DespawnPrefab(engine::GameObject& instance) const {
  if (engine::SpawnPool* pool = effectPool.get()) pool->Despawn(instance);
}

void FighterEffectSpam::Despawn(const engine::SpawnHandle& instance, float time) const {
  if (engine::SpawnPool* pool = effectPool.get()) pool->Despawn(instance, time);
}

void FighterEffectSpam::DespawnPrefabs(const std::vector<engine::SpawnHandle>& instances) const {
  for (const auto& instance : instances) DespawnPrefab(instance);
}

// ---- auras --------------------------------------------------------------------------

void FighterEffectSpam::PlaceAura(const engine::SpawnHandle& aura, engine::Color auraColor) {
  engine::GameObject* instance = aura.get();
  if (instance == nullptr) return;
  if (auto sprite = instance->GetComponent<engine::SpriteRenderer>()) sprite->color = auraColor;
  engine::Transform& t = instance->transform();
  t.SetPosition(_spriteTrans ? _spriteTrans->transform().position() : _trans->transform().position());
  t.localRotationZ = _trans->transform().localRotationZ;
  // Starts from BuiltScaleOf and not from the current localScale, because a pooled instance
  // returns as its last spawn left it and the factor would compound: with a scale of 1 and an
  // effectScaleSize of 1.5, a second showing would give 2.25 instead of 1.5.
  t.localScale = Times(BuiltScaleOf(*instance), effectScaleSize);
  objectSpawn.push_back(aura);
}

void FighterEffectSpam::HideAuras() {
  DespawnPrefabs(objectSpawn);
  objectSpawn.clear();
}

void FighterEffectSpam::ShowAuraTranform(bool isShow, engine::Color auraColor) {
  if (!Ready()) return;
  if (isShow) {
    PlaceAura(SpawnPrefab(tranformAuraPrefab.prefab), auraColor);
  } else {
    HideAuras();
  }
}

void FighterEffectSpam::ShowAura(bool isShow, bool isOnGround, engine::Color auraColor) {
  if (!Ready()) return;
  AudioHandle* audio = audioHandle.get();
  if (isShow) {
    if (audio != nullptr) {
      audio->PlaySound(SoundIndex::KI_CHARGE_START);
      audio->PlaySound(SoundIndex::KI_CHARGE_LOOP);
    }
    PlaceAura(SpawnPrefab(auraPrefab.prefab), auraColor);
    if (isOnGround) {
      // The ground pieces skip PlaceAura, so they get neither auraColor nor effectScaleSize, but
      // they join objectSpawn so that HideAuras takes them away too.
      for (const FighterEffectItem* ground : {&chargeKiGround1Prefab, &chargeKiGround2Prefab}) {
        if (auto piece = SpawnAt(*ground)) objectSpawn.push_back(piece);
      }
    }
  } else {
    if (audio != nullptr) audio->StopSoundSmooth(SoundIndex::KI_CHARGE_LOOP);
    HideAuras();
  }
}

// A missing template leaves the list empty without a log; ActiveSuperAuraFX then tries to
// instantiate on demand and reports the failure.
void FighterEffectSpam::PrepareSuperAuras() {
  superAurasReady_.clear();
  if (!_tmpTrans || superAuraFx.prefab.empty() || !engine::Resources::HasTemplate(superAuraFx.prefab)) return;
  for (int i = 0; i < kSuperAurasReady; ++i) {
    auto aura = engine::Resources::Instantiate(superAuraFx.prefab, &_tmpTrans->transform());
    if (!aura) return;
    aura->SetActive(false);
    superAurasReady_.push_back(aura);
  }
}

void FighterEffectSpam::ActiveSuperAuraFX() {
  // Tests the two body handles instead of calling Ready, because this effect does not need the
  // pool.
  if (!_trans || !_tmpTrans || superAuraFx.prefab.empty()) return;
  engine::Transform& point = _tmpTrans->transform();
  point.localPosition = superAuraFx.offset;
  engine::Ref<engine::GameObject> aura;
  // Discards entries whose object has since been destroyed and stops at the first live one.
  while (!aura && !superAurasReady_.empty()) {  // one made at Init when one is left
    aura = superAurasReady_.front();
    superAurasReady_.erase(superAurasReady_.begin());
  }
  if (aura) {
    // Moved from the spawn point to BODY, because the point shifts with each
    // CalculatorSpawnPosition call and would drag its children along.
    aura->transform().SetParent(&_trans->transform());
    aura->SetActive(true);
  } else {
    aura = engine::Resources::Instantiate(superAuraFx.prefab, &_trans->transform());
  }
  if (!aura) {
    engine::Log::Error("[Effects] no template " + superAuraFx.prefab + " for the super aura");
    return;
  }
  engine::Transform& t = aura->transform();
  t.SetPosition(point.position());
  t.SetRotationZ(point.rotationZ());
  // Multiplying the aura's own scale is enough here: an instance leaves superAurasReady_ for good,
  // so the factor is applied to it once.
  t.localScale = Times(t.localScale, effectScaleSize);
}

// ---- placing ------------------------------------------------------------------------

engine::Vector3 FighterEffectSpam::CalculatorSpawnPosition(engine::Vector3 offset) {
  if (!_tmpTrans) return transform().position() + offset;
  // Letting the transform hierarchy do the conversion applies BODY's mirroring, rotation and
  // scale. With an unrotated BODY at x = 100 and an x scale of -1, an offset of -16 lands at 116,
  // still behind the heels.
  _tmpTrans->transform().localPosition = offset;
  return _tmpTrans->transform().position();
}

// Adds the offset along the world axes and leaves the shared point alone, so facing has no effect:
// BODY at x = 100 with offset -16 gives 84 either way.
engine::Vector3 FighterEffectSpam::CalculatorSpawnPosition2(engine::Vector3 offset) const {
  return (_trans ? _trans->transform().position() : transform().position()) + offset;
}

engine::SpawnHandle FighterEffectSpam::SpawnAt(const FighterEffectItem& item) {
  engine::SpawnPool* pool = effectPool.get();
  if (pool == nullptr || item.prefab.empty()) return {};
  return pool->Spawn(item.prefab, CalculatorSpawnPosition(item.offset), 0.0f);
}

// ---- one-shot effects ---------------------------------------------------------------

void FighterEffectSpam::SpawnJumpFX() {
  if (AudioHandle* audio = audioHandle.get()) audio->PlaySound(SoundIndex::JUMP);
  (void)SpawnAt(jumpFXPrefab);
}

void FighterEffectSpam::SpawnMoveFX(bool isFlip) {
  const engine::SpawnHandle dust = SpawnAt(moveFXPrefab);
  if (engine::GameObject* instance = dust.get()) {
    // Written on each spawn, whether true or false, because a reused instance may still carry the
    // flip of its last use.
    if (auto sprite = instance->GetComponent<engine::SpriteRenderer>()) sprite->flipX = isFlip;
  }
}

void FighterEffectSpam::SpawnSmokeFX() { (void)SpawnAt(smokeFXPrefab); }

void FighterEffectSpam::SpawnGroundSmashFX() {}

void FighterEffectSpam::SpawnBlockFX(engine::Vector3 position) const {
  engine::SpawnPool* pool = effectPool.get();
  if (pool == nullptr || blockFxPrefab.prefab.empty()) return;
  (void)pool->Spawn(blockFxPrefab.prefab, position, 0.0f);
}

void FighterEffectSpam::SetBodySize(engine::Vector3 /*size*/) {}

}  // namespace fighter
