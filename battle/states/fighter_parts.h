#pragma once
// Everything a fighter state does outside its own numbers: the body it
// moves and turns, the mover, the animator, the sound bank, the effect
// spawner, the trail, the camera, the haptics, the HUD and the analytics.
// The states and hit rules talk only to this, so they run without a scene:
// tests give a recording double (tests/battle/support/recording_parts.h),
// a fight gives SceneParts (battle/states/scene_fighter_parts.cpp),
// which forwards to the fighter's components.
//
// Positions are world units; "right" vectors are unit vectors in the xy plane.

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/data/character_info.h"
#include "engine/core/math.h"
#include "foundation/audio/audio_index.h"

namespace fighter {

class BaseSkill;

/// One spawned effect or skill instance; 0 is none. Ids are never reused.
using EffectId = std::uint64_t;

class FighterParts {
 public:
  virtual ~FighterParts() = default;

  // ---- body
  [[nodiscard]] virtual engine::Vector3 Position() const = 0;
  virtual void SetPosition(engine::Vector3 position) = 0;
  /// "BODY": x scale sign (+1 faces right) and its right vector (the tilt).
  virtual void SetBodyFacing(float scaleX, engine::Vector3 right) = 0;
  /// Keeps the scale, sets only the right vector.
  virtual void SetBodyRight(engine::Vector3 right) = 0;
  [[nodiscard]] virtual float BodyScaleX() const = 0;
  /// The root's right vector.
  [[nodiscard]] virtual engine::Vector3 RootRight() const = 0;
  /// A body-space offset as a world point (follows the body's facing and tilt).
  [[nodiscard]] virtual engine::Vector3 CalculatorSpawnPosition(engine::Vector3 offset) = 0;

  // ---- mover
  virtual void move(engine::Vector2 displacement) = 0;
  virtual void moveATK(engine::Vector2 displacement) = 0;
  [[nodiscard]] virtual engine::Vector2 velocity() const = 0;
  [[nodiscard]] virtual bool isGrounded() const = 0;
  [[nodiscard]] virtual bool becameGroundedThisFrame() const = 0;
  [[nodiscard]] virtual bool hitWall() const = 0;
  [[nodiscard]] virtual bool hitSky() const = 0;
  /// A random offset of length 20 (0 in the degenerate draw).
  [[nodiscard]] virtual engine::Vector2 CalDashPosition(engine::Vector2 opponentPosition) = 0;
  /// The frame time the states step by (scaled delta).
  [[nodiscard]] virtual float deltaTime() const = 0;
  /// Scaled game time since start, seconds.
  [[nodiscard]] virtual float time() const = 0;

  // ---- animation and sound
  virtual void Play(std::string_view animation) = 0;
  virtual void ChangeSkin(std::string_view skin) = 0;
  virtual void PlaySound(SoundIndex sound) = 0;
  virtual void PauseSound(SoundIndex sound) = 0;
  virtual void ResumeSound(SoundIndex sound) = 0;
  virtual void LoadAudio(const std::vector<SoundData>& bank) = 0;

  // ---- effects (the fighter's FighterEffectSpam on the pool "InGameEffect")
  /// Creates a sub-pool for `prefab` once; a second call keeps the first.
  virtual void AddNewPrefab(std::string_view prefab, int preloadAmount, int limitAmount) = 0;
  /// Spawns `prefab` at `position` with its right vector `right`; 0 when it cannot.
  virtual EffectId SpawnPrefab(std::string_view prefab, engine::Vector3 position, engine::Vector3 right) = 0;
  /// The skill on a spawned instance, or nullptr.
  [[nodiscard]] virtual BaseSkill* SkillOf(EffectId instance) = 0;
  /// Returns that spawn now; a spawn already returned is left alone.
  virtual void DespawnPrefab(EffectId instance) = 0;
  virtual void ShowAura(bool isShow, bool isOnGround, engine::Color color) = 0;
  virtual void ShowAuraTranform(bool isShow, engine::Color color) = 0;
  virtual void ActiveSuperAuraFX() = 0;
  virtual void SpawnJumpFX() = 0;
  virtual void SpawnMoveFX(bool isFlip) = 0;
  virtual void SpawnSmokeFX() = 0;
  virtual void SpawnGroundSmashFX() = 0;
  virtual void SpawnBlockFX(engine::Vector3 position) = 0;
  virtual void SetBodySize(engine::Vector3 size) = 0;

  // ---- trail
  virtual void RunGhostFx(engine::Color color) = 0;
  virtual void StopGhostFx() = 0;
  virtual void SetSprSortingOrder(int order) = 0;

  // ---- camera, haptics, HUD, battle, analytics
  virtual void ShakeShort() = 0;
  virtual void ShakeNormal() = 0;
  /// The stored "VibrateOn" setting.
  [[nodiscard]] virtual bool isVibrateOn() const = 0;
  virtual void Vibrate(int milliseconds, int amplitude) = 0;
  virtual void ImpactLight() = 0;
  virtual void CancelVibrate() = 0;
  virtual void ShowPushButton(bool show) = 0;
  virtual void StartShowDeadOne() = 0;
  /// The battle manager's BattleEnd, then the HUD's ActEndFight, with the player's result.
  virtual void EndBattle(bool isPlayerWin) = 0;
  /// The match set-up's isWin = true and currentHP = `hp` (the survival carry).
  virtual void RecordWin(int hp) = 0;
  /// The match set-up's isWin = false (the computer's fighter won).
  virtual void RecordLoss() = 0;
  /// An analytics event ("PUSH_BTN").
  virtual void TrackEvent(std::string_view eventName) = 0;
};

}  // namespace fighter
