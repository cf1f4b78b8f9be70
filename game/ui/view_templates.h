#pragma once
// The view templates of the pool "ViewManager", one per view name.

namespace engine {
class SpawnPool;
}

namespace fighter {

/// Adds every view template that exists so far to `pool`.
void AddViewTemplates(engine::SpawnPool& pool);

}  // namespace fighter
