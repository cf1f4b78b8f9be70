#pragma once
// The templates of the settings, the credits, the battle's help page and the
// how-to-play pages ("SettingView", "CreditView", "HelpView", "TutorialView").
// The help and how-to-play pages show the keys of the window's key table.

namespace engine {
class SpawnPool;
}

namespace fighter {

/// Adds the four templates to the views' pool.
void AddSettingsTemplates(engine::SpawnPool& pool);

}  // namespace fighter
