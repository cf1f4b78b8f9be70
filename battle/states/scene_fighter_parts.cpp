/*
 * Carries out the fighter-state interface on a live scene object. A call goes to one of the
 * fighter's components, to a callback in the hooks table, or to something shared by the whole
 * game, such as the effect pool, the stored settings, the haptics or the match set-up. Where a
 * component, hook, pool or haptics service is absent, the call does nothing or gives a neutral
 * value, so states need no checks of their own. Spawned effects are kept in a table under plain
 * ids, which is all the states hold. The fighter and the hooks are held by reference and must
 * outlive this object.
 */
#include "battle/states/scene_fighter_parts.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "analytics/google_analytics.h"
#include "battle/animation/skeleton_animator.h"
#include "battle/fighter/base_character.h"
#include "battle/mover/fighter_move_controller_2d.h"
#include "battle/states/base_skill.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/haptics.h"
#include "engine/platform/player_prefs.h"
#include "engine/pool/spawn_pool.h"
#include "foundation/audio/audio_handle.h"
#include "foundation/match/game_manager.h"

namespace fighter {
namespace {

// The pool is looked up by this name at each use and not kept, so no call relies on a pool found
// earlier.
constexpr std::string_view kEffectPool = "InGameEffect";

// Turns a right vector into degrees about z: (1, 0) gives 0, (0, 1) gives 90 and (-1, 0) gives
// 180. The vector's length does not matter.
float AngleOf(engine::Vector3 right) { return std::atan2(right.y, right.x) * 57.29578f; }

class SceneParts final : public FighterParts {
 public:
  // The hooks are not copied, so a callback set or replaced after construction is the one that
  // gets called.
  SceneParts(BaseCharacter& fighter, const SceneFighterHooks& hooks) : f_(fighter), hooks_(hooks) {}

  // ---- body
  engine::Vector3 Position() const override { return f_.transform().position(); }
  void SetPosition(engine::Vector3 p) override { f_.transform().SetPosition(p); }
  void SetBodyFacing(float scaleX, engine::Vector3 right) override {
    if (engine::GameObject* body = f_.bodyTrans.get()) {
      // Facing left is a mirror, a negative x scale, and not a turn; y and z are set back to 1 on
      // each call.
      body->transform().localScale = {scaleX, 1.0f, 1.0f};
      body->transform().SetRotationZ(AngleOf(right));
    }
  }
  void SetBodyRight(engine::Vector3 right) override {
    if (engine::GameObject* body = f_.bodyTrans.get()) body->transform().SetRotationZ(AngleOf(right));
  }
  float BodyScaleX() const override {
    const engine::GameObject* body = f_.bodyTrans.get();
    // Without a body the fighter counts as facing right.
    return body != nullptr ? body->transform().localScale.x : 1.0f;
  }
  engine::Vector3 RootRight() const override { return f_.transform().right(); }
  // Lets the transform hierarchy do the sum: a helper object under the body takes the offset as
  // its local position, and its world position is the answer. With an unrotated body of x scale -1
  // at (100, 0), the offset (30, 10) gives (70, 10).
  engine::Vector3 CalculatorSpawnPosition(engine::Vector3 offset) override {
    engine::GameObject* tmp = f_.tmpTrans.get();
    if (tmp == nullptr) {
      engine::GameObject* body = f_.bodyTrans.get();
      // With no body to follow, the offset is added to the root position, without mirror or tilt.
      if (body == nullptr) return Position() + offset;
      auto made = engine::GameObject::Create("tmpTrans", &body->transform());
      // Kept on the fighter, so the helper is made once and later calls only move it.
      f_.tmpTrans = made;
      tmp = made.get();
    }
    tmp->transform().localPosition = offset;
    return tmp->transform().position();
  }

  // ---- mover
  void move(engine::Vector2 d) override {
    if (auto* m = f_.moveHandler.get()) m->move(d);
  }
  void moveATK(engine::Vector2 d) override {
    if (auto* m = f_.moveHandler.get()) m->moveATK(d);
  }
  engine::Vector2 velocity() const override {
    const auto* m = f_.moveHandler.get();
    return m != nullptr ? m->velocity : engine::Vector2{};
  }
  bool isGrounded() const override {
    return Mover([](const FighterMover& m) { return m.isGrounded(); });
  }
  bool becameGroundedThisFrame() const override {
    return Mover([](const FighterMover& m) { return m.becameGroundedThisFrame(); });
  }
  bool hitWall() const override {
    return Mover([](const FighterMover& m) { return m.hitWall(); });
  }
  bool hitSky() const override {
    return Mover([](const FighterMover& m) { return m.hitSky(); });
  }
  engine::Vector2 CalDashPosition(engine::Vector2 op) override {
    auto* m = f_.moveHandler.get();
    // Without a mover the offset is zero, which puts a dash right on the opponent's position.
    return m != nullptr ? m->CalDashPosition(op) : engine::Vector2{};
  }
  float deltaTime() const override { return engine::Time::deltaTime(); }
  float time() const override { return engine::Time::time(); }

  // ---- animation and sound
  void Play(std::string_view animation) override {
    if (auto* a = f_.animator.get()) a->Play(animation);
  }
  void ChangeSkin(std::string_view skin) override {
    if (auto* a = f_.animator.get()) a->ChangeSkin(skin);
  }
  void PlaySound(SoundIndex sound) override {
    // None stands for no sound, so callers can pass it on unchecked.
    if (auto* bank = f_.audioHandle.get(); bank != nullptr && sound != SoundIndex::None) bank->PlaySound(sound);
  }
  void PauseSound(SoundIndex sound) override {
    if (auto* bank = f_.audioHandle.get()) bank->PauseSound(sound);
  }
  void ResumeSound(SoundIndex sound) override {
    if (auto* bank = f_.audioHandle.get()) bank->ResumeSound(sound);
  }
  void LoadAudio(const std::vector<SoundData>& data) override {
    if (auto* bank = f_.audioHandle.get()) bank->LoadAudio(data);
  }

  // ---- effects
  void AddNewPrefab(std::string_view prefab, int preloadAmount, int /*limitAmount*/) override {
    engine::Ref<engine::SpawnPool> pool = engine::SpawnPool::Find(kEffectPool);
    // The check is what makes a second call keep the first sub-pool. The limit is not passed on;
    // only the preload amount reaches the pool.
    if (pool && !pool->HasSubPool(prefab)) pool->AddSubPool(prefab, preloadAmount);
  }
  EffectId SpawnPrefab(std::string_view prefab, engine::Vector3 position, engine::Vector3 right) override {
    engine::Ref<engine::SpawnPool> pool = engine::SpawnPool::Find(kEffectPool);
    // Both failures give 0, the id for no instance, and so does a spawn the pool refuses below.
    if (!pool || prefab.empty()) return 0;
    engine::SpawnHandle spawn = pool->Spawn(prefab, position, AngleOf(right));
    if (!spawn) return 0;
    // Forget spawns that have ended, so the table stays small.
    std::erase_if(spawned_, [](const auto& entry) { return !entry.second.IsSpawned(); });
    // Counts up before use, so the first id is 1 and 0 stays free for "none". A failed spawn
    // returns earlier and uses up no id.
    const EffectId id = ++nextId_;
    spawned_.emplace_back(id, spawn);  // ids only grow: the table stays in id order
    return id;
  }
  BaseSkill* SkillOf(EffectId instance) override {
    auto it = FindSpawn(instance);
    // Ended spawns stay in the table until the next successful spawn clears them, so finding the
    // id is not enough: the handle is asked as well.
    if (it == spawned_.end() || !it->second.IsSpawned()) return nullptr;
    return it->second->GetComponent<BaseSkill>().get();
  }
  void DespawnPrefab(EffectId instance) override {
    auto it = FindSpawn(instance);
    if (it == spawned_.end()) return;
    // Copied out first, because the erase below destroys the entry that the iterator points to.
    const engine::SpawnHandle spawn = it->second;
    // Removed before the pool is told, so a second call with the same id finds nothing and
    // returns. Erasing keeps the others in id order, which FindSpawn needs.
    spawned_.erase(it);
    if (engine::Ref<engine::SpawnPool> pool = engine::SpawnPool::Find(kEffectPool)) pool->Despawn(spawn);
  }
  void ShowAura(bool isShow, bool isOnGround, engine::Color color) override {
    // The fighter's effects own the charging aura, its sounds included.
    if (hooks_.showAura) hooks_.showAura(isShow, isOnGround, color);
  }
  void ShowAuraTranform(bool isShow, engine::Color color) override {
    if (hooks_.showAuraTransform) hooks_.showAuraTransform(isShow, color);
  }
  void ActiveSuperAuraFX() override {
    if (hooks_.activeSuperAura) hooks_.activeSuperAura();
  }
  void SpawnJumpFX() override {
    // The jump sound is added here; the other dust effects play none of their own.
    PlaySound(SoundIndex::JUMP);
    Dust(0, false);
  }
  void SpawnMoveFX(bool isFlip) override { Dust(1, isFlip); }
  void SpawnSmokeFX() override { Dust(2, false); }
  void SpawnGroundSmashFX() override { Dust(3, false); }
  void SpawnBlockFX(engine::Vector3 position) override {
    if (hooks_.spawnBlockFx) hooks_.spawnBlockFx(position);
  }
  void SetBodySize(engine::Vector3 /*size*/) override {}

  // ---- trail
  void RunGhostFx(engine::Color color) override {
    if (hooks_.ghost) hooks_.ghost(true, color);
  }
  void StopGhostFx() override {
    if (hooks_.ghost) hooks_.ghost(false, {});
  }
  void SetSprSortingOrder(int /*order*/) override {}

  // ---- camera, haptics, HUD, battle, analytics
  void ShakeShort() override {
    // The flag picks the strength: false is the short shake, true the normal one.
    if (hooks_.shake) hooks_.shake(false);
  }
  void ShakeNormal() override {
    if (hooks_.shake) hooks_.shake(true);
  }
  // The stored toggle as DataManager reads it: on when 1, and 1 when never set.
  bool isVibrateOn() const override { return engine::PlayerPrefs::GetInt("VibrateOn", 1) == 1; }
  void Vibrate(int milliseconds, int amplitude) override {
    if (auto* h = engine::Engine::Current().FindService<engine::Haptics>()) h->Vibrate(milliseconds, amplitude);
  }
  void ImpactLight() override {
    if (auto* h = engine::Engine::Current().FindService<engine::Haptics>()) h->Impact(engine::HapticImpact::Light);
  }
  void CancelVibrate() override {
    if (auto* h = engine::Engine::Current().FindService<engine::Haptics>()) h->Cancel();
  }
  void ShowPushButton(bool show) override {
    if (hooks_.pushButton) hooks_.pushButton(show);
  }
  void StartShowDeadOne() override {
    if (hooks_.showDeadOne) hooks_.showDeadOne();
  }
  void EndBattle(bool isPlayerWin) override {
    if (hooks_.endBattle) hooks_.endBattle(isPlayerWin);
  }
  void RecordWin(int hp) override {
    // Asked before I() is used: without a manager the result is simply not recorded.
    if (!GameManager::IsInstanceValid()) return;
    GameManager::I().isWin = true;
    GameManager::I().currentHP = hp;
  }
  void RecordLoss() override {
    // Leaves currentHP as it was; only a win stores the HP to carry over.
    if (GameManager::IsInstanceValid()) GameManager::I().isWin = false;
  }
  void TrackEvent(std::string_view eventName) override { GoogleAnalytics::LogEvent(eventName); }

 private:
  // The one null check behind the mover's yes/no questions. Without a mover each answers false, so
  // the fighter counts as airborne and touches neither wall nor ceiling.
  template <class Read>
  bool Mover(Read read) const {
    const auto* m = f_.moveHandler.get();
    return m != nullptr && read(*m);
  }
  // The kinds sent from here are 0 for a jump or landing, 1 for moving forward, 2 for backing away
  // and 3 for a ground smash. Only kind 1 is ever flipped.
  void Dust(int kind, bool flip) {
    if (hooks_.spawnDust) hooks_.spawnDust(kind, flip);
  }

  using Spawns = std::vector<std::pair<EffectId, engine::SpawnHandle>>;
  [[nodiscard]] Spawns::iterator FindSpawn(EffectId instance) {
    // A binary search, right only while the table is sorted by id. With ids 3, 5 and 9, looking
    // for 6 stops at 9; the comparison below then turns the near miss into end().
    const auto it = std::lower_bound(spawned_.begin(), spawned_.end(), instance,
                                     [](const auto& entry, EffectId id) { return entry.first < id; });
    return it != spawned_.end() && it->first == instance ? it : spawned_.end();
  }

  // Spawns a fighter keeps at once, with room to spare: the table never grows in a fight.
  static constexpr std::size_t kReservedSpawns = 64;

  BaseCharacter& f_;
  const SceneFighterHooks& hooks_;
  // Reserves at construction, so the memory is taken before the first effect is spawned.
  Spawns spawned_ = [] {
    Spawns table;
    table.reserve(kReservedSpawns);
    return table;
  }();
  // The last id given out. It only counts up, which keeps ids unique and spawned_ sorted with
  // plain appends.
  EffectId nextId_ = 0;
};

}  // namespace

// The only way to get this implementation from outside, since the class is local to this source.
// The caller owns the result and must drop it before the fighter or the hooks go.
std::unique_ptr<FighterParts> MakeSceneParts(BaseCharacter& fighter, const SceneFighterHooks& hooks) {
  return std::make_unique<SceneParts>(fighter, hooks);
}

}  // namespace fighter
