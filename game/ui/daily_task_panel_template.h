#pragma once
// The daily missions panel of the main menu: a titled panel at the screen's
// right edge with one row per mission and the two video buttons, parked off
// screen until the menu opens it.

#include "engine/core/ref.h"

namespace engine {
class Transform;
}

namespace fighter {

class DailyTaskPanel;

/// Builds "DailyTaskPanel" under `parent` (a full-screen view root).
engine::Ref<DailyTaskPanel> BuildDailyTaskPanel(engine::Transform* parent);

}  // namespace fighter
