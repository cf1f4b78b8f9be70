#pragma once
// The sound and music switches of the player's settings, as the audio
// players read them: stored preferences "SoundOn" and "MusicOn", on unless
// set to something other than 1.

namespace fighter {

[[nodiscard]] bool IsSoundSwitchedOn();
[[nodiscard]] bool IsMusicSwitchedOn();

}  // namespace fighter
