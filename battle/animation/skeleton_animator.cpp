/*
 * Plays a fighter's animations and opens the melee collider at the moments the skeleton marks.
 * Awake finds the parts, Start hooks three listeners to the animation state, and OnDestroy unhooks
 * them. Starting an animation closes the collider, a later "Hit" event selects the hit and opens
 * it, and completion closes it again.
 */
#include "battle/animation/skeleton_animator.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace fighter {
namespace {

// Keys are animation texts and values are hit indices, and their numbers do not line up:
// "Atk_Combo_0" gives ATK_COMBO_1 and "Atk_Combo_7" gives ATK_COMBO_2. The three teleport attacks
// share DASH_ATK.
constexpr std::array<std::pair<std::string_view, HitDataIndexName>, 10> kHitByAnimation{{
    {"Atk_Combo_0", HitDataIndexName::ATK_COMBO_1},
    {"Atk_Combo_7", HitDataIndexName::ATK_COMBO_2},
    {"Atk_Combo_2", HitDataIndexName::ATK_COMBO_3},
    {"Atk_Combo_3", HitDataIndexName::ATK_COMBO_4},
    {"Atk_Strong_1", HitDataIndexName::SUPER_ATK_1},
    {"Atk_Strong_Dash", HitDataIndexName::SUPER_ATK_PUSH},
    {"Atk_Combo_1", HitDataIndexName::DASH_ATK},
    {"Atk_Combo_4", HitDataIndexName::DASH_ATK},
    {"Atk_Combo_5", HitDataIndexName::DASH_ATK},
    {"Counter_prepare", HitDataIndexName::COUNTER_ATK},
}};

}  // namespace

std::optional<HitDataIndexName> HitIndexForAnimation(std::string_view animation) {
  for (const auto& [name, index] : kHitByAnimation) {
    if (name == animation) return index;
  }
  return std::nullopt;
}

void SkeletonAnimator::Awake() {
  // HitDataIndexSetter is not a component type, so the search tests components by cast and keeps
  // the first match as a plain Component; OnEvent casts it back.
  for (const auto& component : gameObject().GetComponents<engine::Component>()) {
    if (dynamic_cast<HitDataIndexSetter*>(component.get()) != nullptr) {
      mCharacter = component;
      break;
    }
  }
  for (engine::GameObject* child : transform().children()) {
    if (auto found = child->GetComponentInChildren<engine::anim::SkeletonAnimation>(true)) {
      mSkeletonAnimation = found;
      break;
    }
  }
  if (engine::Transform* collider = transform().Find("ATK_COLLIDER")) mAttackCollider = collider->gameObject().self();
}

void SkeletonAnimator::Start() {
  auto* figure = mSkeletonAnimation.get();
  if (figure == nullptr || !figure->valid()) {
    engine::Log::Error("SkeletonAnimator on " + gameObject().name() + ": no loaded skeleton to listen to");
    return;
  }
  auto& state = figure->state();
  state.onEvent += engine::Action<const engine::anim::TrackEntry&, const engine::anim::EventKey&>::Bind(
      this, &SkeletonAnimator::OnEvent);
  state.onStart += engine::Action<const engine::anim::TrackEntry&>::Bind(this, &SkeletonAnimator::OnStart);
  state.onComplete += engine::Action<const engine::anim::TrackEntry&>::Bind(this, &SkeletonAnimator::OnComplete);
  subscribed_ = &state;
}

void SkeletonAnimator::OnDestroy() {
  // The skeleton may outlive us (or go first): only unsubscribe from a state still there.
  auto* figure = mSkeletonAnimation.get();
  // The stored pointer is only compared, not followed, until it equals the live state's address; a
  // skeleton that has gone or built a new state would leave it dangling.
  if (subscribed_ == nullptr || figure == nullptr || !figure->valid() || &figure->state() != subscribed_) return;
  subscribed_->onEvent -= engine::Action<const engine::anim::TrackEntry&, const engine::anim::EventKey&>::Bind(
      this, &SkeletonAnimator::OnEvent);
  subscribed_->onStart -= engine::Action<const engine::anim::TrackEntry&>::Bind(this, &SkeletonAnimator::OnStart);
  subscribed_->onComplete -= engine::Action<const engine::anim::TrackEntry&>::Bind(this, &SkeletonAnimator::OnComplete);
  subscribed_ = nullptr;
}

void SkeletonAnimator::Play(std::string_view animName) {
  auto* figure = mSkeletonAnimation.get();
  if (figure == nullptr || !figure->valid()) return;
  auto& state = figure->state();
  // Repeated calls with the same name let the animation run on. It also means an attack cannot be
  // restarted by name while it is still the current animation.
  if (state.current() != nullptr && state.currentName() == animName) return;
  (void)state.SetAnimation(animName, animName == AnimationIndex::LOOPING);
}

void SkeletonAnimator::ChangeSkin(std::string_view skinName) {
  auto* figure = mSkeletonAnimation.get();
  if (figure == nullptr || !figure->valid()) return;
  (void)figure->skeleton().SetSkin(skinName);
  // Attachments of the old skin could otherwise stay in the slots after the change.
  figure->skeleton().SetSlotsToSetupPose();
}

void SkeletonAnimator::OnEvent(const engine::anim::TrackEntry& entry, const engine::anim::EventKey& event) {
  if (event.name != "Hit") return;
  // The hit is chosen before the collider goes on, so a contact already finds the new index.
  if (const auto index = HitIndexForAnimation(entry.name())) {
    if (auto* character = dynamic_cast<HitDataIndexSetter*>(mCharacter.get())) character->SetHitDataIndex(*index);
  } else {
    engine::Log::Error(entry.name());
  }
  SetCollider(true);
}

// Covers an animation replaced midway, which would otherwise leave the collider open into the next
// one.
void SkeletonAnimator::OnStart(const engine::anim::TrackEntry&) { SetCollider(false); }
void SkeletonAnimator::OnComplete(const engine::anim::TrackEntry&) { SetCollider(false); }

void SkeletonAnimator::SetCollider(bool on) {
  if (auto* collider = mAttackCollider.get()) collider->SetActive(on);
}

}  // namespace fighter
