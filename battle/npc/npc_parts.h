/*
 * Wraps another FighterParts behind the same interface, so code written against that interface
 * runs for the computer without knowing which effects are dropped. The wrapped set is either
 * borrowed through the constructor or handed over later through SetInner, which also takes
 * ownership. Forwarding calls use the pointer directly, so a set has to be in place before the
 * first of them.
 */
#pragma once
// The computer fighter's view of its parts: every call goes through to the
// inner parts except what only the player's side has. No vibration (the
// device belongs to the player), no push button shown and no "PUSH_BTN"
// event in a clash (hiding the button after a lost clash still goes
// through).
//
// The inner parts are given (tests) or made over the fighter's components
// when the fighter awakes (SetInner).

#include <memory>

#include "battle/states/fighter_parts.h"

namespace fighter {

// A new virtual in FighterParts needs an override here as well: if it has a default body there,
// forgetting it still compiles, and the default runs instead of the inner part.
class NpcParts final : public FighterParts {
 public:
  // Borrowed, not owned: the caller keeps `inner` alive while this view is in use. Null is
  // accepted and leaves the view empty until SetInner.
  explicit NpcParts(FighterParts* inner) : inner_(inner) {}
  void SetInner(std::unique_ptr<FighterParts> owned) {
    // Ownership moves first, then the raw pointer is taken from its new owner. A second call
    // destroys the set owned before, so pointers into that one must not be kept; a borrowed set is
    // only let go, not destroyed.
    owned_ = std::move(owned);
    inner_ = owned_.get();
  }
  // Tells a view that was given its parts at construction from one still waiting for SetInner.
  [[nodiscard]] bool hasInner() const { return inner_ != nullptr; }

  // Nothing is cached in this class: each read asks the inner parts again, so a change made to
  // them by another holder shows at once.
  engine::Vector3 Position() const override { return inner_->Position(); }
  void SetPosition(engine::Vector3 p) override { inner_->SetPosition(p); }
  void SetBodyFacing(float scaleX, engine::Vector3 right) override { inner_->SetBodyFacing(scaleX, right); }
  void SetBodyRight(engine::Vector3 right) override { inner_->SetBodyRight(right); }
  float BodyScaleX() const override { return inner_->BodyScaleX(); }
  engine::Vector3 RootRight() const override { return inner_->RootRight(); }
  engine::Vector3 CalculatorSpawnPosition(engine::Vector3 offset) override {
    return inner_->CalculatorSpawnPosition(offset);
  }
  void move(engine::Vector2 d) override { inner_->move(d); }
  void moveATK(engine::Vector2 d) override { inner_->moveATK(d); }
  engine::Vector2 velocity() const override { return inner_->velocity(); }
  bool isGrounded() const override { return inner_->isGrounded(); }
  bool becameGroundedThisFrame() const override { return inner_->becameGroundedThisFrame(); }
  bool hitWall() const override { return inner_->hitWall(); }
  bool hitSky() const override { return inner_->hitSky(); }
  engine::Vector2 CalDashPosition(engine::Vector2 op) override { return inner_->CalDashPosition(op); }
  float deltaTime() const override { return inner_->deltaTime(); }
  float time() const override { return inner_->time(); }
  void Play(std::string_view a) override { inner_->Play(a); }
  void ChangeSkin(std::string_view s) override { inner_->ChangeSkin(s); }
  void PlaySound(SoundIndex s) override { inner_->PlaySound(s); }
  void PauseSound(SoundIndex s) override { inner_->PauseSound(s); }
  void ResumeSound(SoundIndex s) override { inner_->ResumeSound(s); }
  void LoadAudio(const std::vector<SoundData>& bank) override { inner_->LoadAudio(bank); }
  void AddNewPrefab(std::string_view p, int preload, int limit) override { inner_->AddNewPrefab(p, preload, limit); }
  // The id is handed back as the inner parts made it, so it fits SkillOf and DespawnPrefab, which
  // go to the same set. An id obtained before a SetInner belongs to the earlier set.
  EffectId SpawnPrefab(std::string_view p, engine::Vector3 pos, engine::Vector3 right) override {
    return inner_->SpawnPrefab(p, pos, right);
  }
  BaseSkill* SkillOf(EffectId id) override { return inner_->SkillOf(id); }
  void DespawnPrefab(EffectId id) override { inner_->DespawnPrefab(id); }
  void ShowAura(bool show, bool ground, engine::Color c) override { inner_->ShowAura(show, ground, c); }
  void ShowAuraTranform(bool show, engine::Color c) override { inner_->ShowAuraTranform(show, c); }
  void ActiveSuperAuraFX() override { inner_->ActiveSuperAuraFX(); }
  void SpawnJumpFX() override { inner_->SpawnJumpFX(); }
  void SpawnMoveFX(bool flip) override { inner_->SpawnMoveFX(flip); }
  void SpawnSmokeFX() override { inner_->SpawnSmokeFX(); }
  void SpawnGroundSmashFX() override { inner_->SpawnGroundSmashFX(); }
  void SpawnBlockFX(engine::Vector3 p) override { inner_->SpawnBlockFX(p); }
  void SetBodySize(engine::Vector3 s) override { inner_->SetBodySize(s); }
  void RunGhostFx(engine::Color c) override { inner_->RunGhostFx(c); }
  void StopGhostFx() override { inner_->StopGhostFx(); }
  void SetSprSortingOrder(int order) override { inner_->SetSprSortingOrder(order); }
  void ShakeShort() override { inner_->ShakeShort(); }
  void ShakeNormal() override { inner_->ShakeNormal(); }

  // ---- the player's side only
  bool isVibrateOn() const override { return false; }
  // Needed besides the answer above: a caller that vibrates without asking isVibrateOn first is
  // stopped here too.
  void Vibrate(int, int) override {}
  void ImpactLight() override {}
  // Dropped as well, since passing it on could cut short a vibration started for the player.
  void CancelVibrate() override {}
  void ShowPushButton(bool show) override {
    if (!show) inner_->ShowPushButton(false);
  }
  // Drops events of every name, not just the clash's.
  void TrackEvent(std::string_view) override {}
  // Results go through unswapped because they are the player's: when the computer wins, its
  // decider calls RecordLoss, not RecordWin.
  void RecordWin(int hp) override { inner_->RecordWin(hp); }
  void RecordLoss() override { inner_->RecordLoss(); }

  void StartShowDeadOne() override { inner_->StartShowDeadOne(); }
  // The flag is not inverted for this side. It is seen from the player, whose own death passes
  // false, so the computer's death has to pass true.
  void EndBattle(bool isPlayerWin) override { inner_->EndBattle(isPlayerWin); }

 private:
  // The one pointer the calls go through, whether the set is borrowed or equals owned_.get().
  FighterParts* inner_;
  // Stays empty for a set given to the constructor, so destroying this view leaves the caller's
  // parts alone.
  std::unique_ptr<FighterParts> owned_;
};

}  // namespace fighter
