#pragma once
// A fighter's effect spawner: auras, dust, block sparks and every effect or
// skill object its states spawn, all from the "InGameEffect" pool, placed
// relative to the fighter's body.
//
//   fighter root
//     BODY            _trans: auras copy its local rotation; body-space offsets are in its space
//       SPRITE        _spriteTrans: auras stand at its world position
//       SpamEffPoint  _tmpTrans: made by Init, turns an offset into a world point
//
//   spam->Init();                                       // once, from the fighter's MakeFighter
//   spam->ShowAura(true, isOnGround, kiColor);          // charge starts
//   spam->ShowAura(false, false, kiColor);              // KI full: every aura shown goes
//   engine::SpawnHandle spark = spam->SpawnPrefab(hit.hitFx);
//
// Templates are keyed by path, so two templates whose objects share a name keep
// their own sub-pools; registering a path twice keeps the first sub-pool and its
// preload. Both aura operations share objectSpawn: hiding either hides every aura
// shown, and only ShowAura(false) fades the charging sound. The super aura is the
// one effect made outside the pool: one more on the body at every power-up.

#include <string>
#include <string_view>
#include <vector>

#include "battle/effects/fighter_effect_item.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/pool/spawn_pool.h"

namespace fighter {

class AudioHandle;

class FighterEffectSpam : public engine::Component {
 public:
  // ---- set on the fighter template
  std::string ghostPrefab;  ///< after-image template; 10 pooled
  FighterEffectItem auraPrefab;
  FighterEffectItem chargeKiGround1Prefab;
  FighterEffectItem chargeKiGround2Prefab;
  FighterEffectItem tranformAuraPrefab;
  FighterEffectItem superAuraFx;  ///< not pooled: one instance per power-up
  FighterEffectItem jumpFXPrefab;
  FighterEffectItem moveFXPrefab;
  FighterEffectItem smokeFXPrefab;
  FighterEffectItem groundSmash;  ///< pooled, never spawned
  FighterEffectItem blockFxPrefab;
  engine::Vector3 effectScaleSize{1.0f, 1.0f, 1.0f};  ///< multiplies the auras' template scale

  /// Room kept in objectSpawn (an aura, its two ground pieces, a transform aura), so showing one allocates nothing.
  static constexpr int kAurasShownAtOnce = 8;

  // ---- found by Init
  engine::Ref<AudioHandle> audioHandle;
  engine::Ref<engine::SpawnPool> effectPool;
  std::vector<engine::SpawnHandle> objectSpawn;  ///< the auras shown now

  // ---- lifecycle
  /// Finds the body parts, makes "SpamEffPoint", finds the pool and registers the fighter's own
  /// effects (ghost 10, the rest 1 each). Logs and leaves the spawner idle without BODY or the pool.
  void Init();

  // ---- pool
  /// A sub-pool for the path with `preloadAmount` instances unless it has one; `limitAmount` sets nothing.
  void AddPoolPrefab(std::string_view prefab, int preloadAmount, int limitAmount) const;
  void AddNewPrefab(std::string_view prefab, int preloadAmount, int limitAmount) const;
  /// An instance from the pool, under the pool, where its last spawn left it; stale when the path is unknown.
  engine::SpawnHandle SpawnPrefab(std::string_view prefab) const;
  /// Back to the pool now; a stale handle does nothing.
  void DespawnPrefab(const engine::SpawnHandle& instance) const;
  /// For an instance that knows only itself (a skill ending itself).
  void DespawnPrefab(engine::GameObject& instance) const;
  /// Back to the pool after `time` seconds of game time, unless that spawn ended before.
  void Despawn(const engine::SpawnHandle& instance, float time) const;
  /// Each listed instance back to the pool; the caller clears its list.
  void DespawnPrefabs(const std::vector<engine::SpawnHandle>& instances) const;

  // ---- auras
  void ShowAuraTranform(bool isShow, engine::Color auraColor);
  void ShowAura(bool isShow, bool isOnGround, engine::Color auraColor);
  /// One more super aura on the body (children of BODY named after the template): one Init made
  /// and kept hidden while there is one, else a new one.
  void ActiveSuperAuraFX();
  /// Super auras Init makes hidden (under "SpamEffPoint"), so a power-up in a fight builds nothing.
  static constexpr int kSuperAurasReady = 2;

  // ---- placing
  /// The world point of a body-space offset.
  engine::Vector3 CalculatorSpawnPosition(engine::Vector3 offset);
  /// BODY's world position plus the offset.
  [[nodiscard]] engine::Vector3 CalculatorSpawnPosition2(engine::Vector3 offset) const;

  // ---- one-shot effects
  void SpawnJumpFX();
  void SpawnMoveFX(bool isFlip);
  void SpawnSmokeFX();
  void SpawnGroundSmashFX();
  void SpawnBlockFX(engine::Vector3 position) const;
  void SetBodySize(engine::Vector3 size);

  // ---- read by tests and the fighters
  /// BODY and "SpamEffPoint"; nullptr before Init or once gone.
  [[nodiscard]] engine::Transform* body() const;
  [[nodiscard]] engine::Transform* spawnPoint() const;

 private:
  engine::SpawnHandle SpawnAt(const FighterEffectItem& item);
  void PlaceAura(const engine::SpawnHandle& aura, engine::Color auraColor);
  void HideAuras();
  [[nodiscard]] bool Ready() const;
  void PrepareSuperAuras();

  // The transforms' objects, held weakly: a part destroyed mid-fight leaves the spawner idle, not dangling.
  engine::Ref<engine::GameObject> _trans;
  engine::Ref<engine::GameObject> _spriteTrans;
  engine::Ref<engine::GameObject> _tmpTrans;
  std::vector<engine::Ref<engine::GameObject>> superAurasReady_;  // hidden, oldest first
};

}  // namespace fighter
