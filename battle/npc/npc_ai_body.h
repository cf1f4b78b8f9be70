#pragma once
// The AI's view of the computer's fighter (battle/ai/ai_body.h): distances and
// directions to the opponent, KI and levels, and the state changes the AI
// asks for, each through the fighter's own rules (CanEnterState, ChangeState).

#include <memory>

#include "battle/ai/ai_body.h"

namespace fighter {

class NpcControl;

/// The body over `npc`, which must outlive it (the fighter owns it).
[[nodiscard]] std::unique_ptr<AIBody> MakeNpcAIBody(NpcControl& npc);

}  // namespace fighter
