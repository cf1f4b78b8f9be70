#pragma once
// The templates of the match set-up screens: mode choice, the two fighter
// choices (with their grid cell) and the face-off before the battle.

namespace engine {
class SpawnPool;
}

namespace fighter {

/// Adds "SelectModeView", "ArcadeView", "VersusView" and "PrepareFightView" to `pool`.
void AddSetupViewTemplates(engine::SpawnPool& pool);

}  // namespace fighter
