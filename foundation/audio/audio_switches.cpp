/*
 * Looks the two stored preferences up again at each call, keeping no copy here.
 */
#include "foundation/audio/audio_switches.h"

#include "engine/platform/player_prefs.h"

namespace fighter {

bool IsSoundSwitchedOn() { return engine::PlayerPrefs::GetInt("SoundOn", 1) == 1; }

bool IsMusicSwitchedOn() { return engine::PlayerPrefs::GetInt("MusicOn", 1) == 1; }

}  // namespace fighter
