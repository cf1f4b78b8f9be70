#pragma once
// The templates around a fight's result: the result view (in the battle
// scene, over the decided fight) and the boosters dialog before a fight.

namespace engine {
class SpawnPool;
}

namespace fighter {

/// Adds "RewardView" to the views' pool.
void AddRewardViewTemplate(engine::SpawnPool& pool);
/// Adds "BoosterDialog" to the dialogs' pool.
void AddBoosterDialogTemplate(engine::SpawnPool& pool);

}  // namespace fighter
