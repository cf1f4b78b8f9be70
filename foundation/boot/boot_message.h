#pragma once
// The boot screen's message: when start-up cannot go on, the player sees why
// instead of a blank screen. A canvas above the loading screens with a dark
// backdrop and one text.

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace engine {
class Transform;
}

namespace fighter {

/// The caption above the reasons.
inline constexpr const char* kBootStoppedCaption = "The game cannot start:";

/// Makes the message ("BootMessage") under `parent` showing `text`; the returned text may be changed later.
engine::Ref<engine::Text> ShowBootMessage(engine::Transform& parent, const std::string& text);

}  // namespace fighter
