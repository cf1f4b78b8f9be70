/*
 * Connects the fighter rules to scene parts, reading each weak handle at the moment of use so that
 * a part may vanish mid-fight.
 */
#include "battle/fighter/base_character.h"

#include "battle/animation/skeleton_animator.h"
#include "battle/fighter/fighter_math.h"
#include "engine/core/transform.h"
#include "foundation/audio/audio_handle.h"

namespace fighter {

void BaseCharacter::Awake() { _trans = gameObject().self(); }

void BaseCharacter::PlayAnimation(std::string_view animName) {
  if (SkeletonAnimator* a = animator.get()) a->Play(animName);
}

void BaseCharacter::PlaySound(SoundIndex index) {
  if (AudioHandle* bank = audioHandle.get()) bank->PlaySound(index);
}

engine::Vector3 BaseCharacter::GetOpDirection() const {
  const BaseCharacter* other = _oppenent.get();
  if (other == nullptr) return {};
  return Normalized(other->transform().position() - transform().position());
}

// The cast yields nullptr for an empty hub or one that is no FighterPanel, and FighterCore tests
// for that before each write.
FighterPanel* BaseCharacter::panel() { return dynamic_cast<FighterPanel*>(hub.get()); }

}  // namespace fighter
