#pragma once
// The main menu's template "MenuView": the title, the currency corner, the
// PLAY button for the thumb, the side tiles (daily gift, missions, free
// diamonds, videos, the seasonal gift, settings, how to play, shop, casino)
// with their badges and countdowns, and the sliding daily missions panel.

namespace engine {
class SpawnPool;
}

namespace fighter {

/// Adds "MenuView" to the views' pool.
void AddMainMenuTemplate(engine::SpawnPool& pool);

}  // namespace fighter
