#pragma once
// The dialog templates of the pool "DialogManager", one per dialog name.

namespace engine {
class SpawnPool;
}

namespace fighter {

/// Adds every dialog template that exists so far to `pool`.
void AddDialogTemplates(engine::SpawnPool& pool);

}  // namespace fighter
