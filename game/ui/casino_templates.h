#pragma once
// The casino's template: the prize wheel view.

namespace engine {
class SpawnPool;
}

namespace fighter {

/// "CasinoView" into the view pool.
void AddCasinoViewTemplates(engine::SpawnPool& pool);

}  // namespace fighter
