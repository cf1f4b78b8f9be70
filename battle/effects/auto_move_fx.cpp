/*
 * Each frame adds direction times speed times the frame's seconds, through a transform pointer
 * that Start caches before Update needs it.
 */
#include "battle/effects/auto_move_fx.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace fighter {

void AutoMoveFX::Start() { m_trans = &transform(); }

void AutoMoveFX::Update() {
  if (m_trans == nullptr) return;
  m_trans->SetPosition(m_trans->position() + moveDirection * (speed * engine::Time::deltaTime()));
}

}  // namespace fighter
