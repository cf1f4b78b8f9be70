#pragma once
// A player for whole fights that a test needs won: each frame it looks at the
// fight as a player would and queues the next frame's input through the
// input script (the same road as the keyboard and the touch buttons). It
// holds BLOCK while the opponent attacks within `guardRange`, walks into
// reach otherwise, and jabs there. A fixed script wins or loses by chance
// as the fight's details change; this one wins with most of its HP left.

#include <cmath>
#include <vector>

#include "battle/manager/in_game_manager.h"
#include "battle/states/fighter_control.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input_script.h"
#include "engine/input/input_service.h"

namespace testsupport {

class GuardingPlayer {
 public:
  static constexpr float kReach = 60.0f;        ///< world units between the bodies' centres
  static constexpr float kGuardRange = 200.0f;  ///< an attack nearer than this is blocked

  /// Queues the input of the next frame from what the fight shows now.
  void QueueNextFrame() {
    using fighter::StateID;
    using A = engine::ScriptAction;
    fighter::InGameManager& battle = fighter::InGameManager::I();
    const fighter::FighterControl* self = battle.playerP1();
    const fighter::FighterControl* opponent = battle.npcP2();
    if (self == nullptr || opponent == nullptr || opponent->currentState == nullptr) return;
    const float gap = opponent->transform().position().x - self->transform().position().x;
    const StateID threat = opponent->currentState->ID();
    const bool attacking = threat == StateID::AtkComboStateID || threat == StateID::SuperMoveStateID ||
                           threat == StateID::NormalMoveStateID || threat == StateID::UltimateMoveStateID ||
                           threat == StateID::DashStateID;
    const bool block = attacking && std::abs(gap) < kGuardRange;
    const bool inReach = std::abs(gap) <= kReach;

    std::vector<engine::ScriptEvent> events;
    const std::uint64_t next = engine::Time::frameCount() + 1;
    const auto add = [&](A action, const char* name, float value = 0.0f) {
      engine::ScriptEvent e;
      e.frame = next;
      e.action = action;
      e.name = name;
      e.value = value;
      events.push_back(e);
    };
    if (block != blocking_) add(block ? A::Press : A::Release, "BLOCK");
    blocking_ = block;
    const float axis = !block && !inReach ? (gap > 0.0f ? 1.0f : -1.0f) : 0.0f;
    if (axis != axis_) add(A::Axis, "Horizontal", axis);
    axis_ = axis;
    ++frames_;
    if (!block && inReach && frames_ % 6 == 0) add(A::Press, "ATK");
    if (frames_ % 6 == 2) add(A::Release, "ATK");
    engine::Engine::Current().Service<engine::InputService>().SetScript(std::move(events));
  }

 private:
  bool blocking_ = false;
  float axis_ = 0.0f;
  long frames_ = 0;
};

}  // namespace testsupport
