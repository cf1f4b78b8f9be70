#pragma once
// Whether the run is ending with saved data that did not reach the disk.

namespace fighter {

/// True when the latest write of the stored preferences or of a save-block set failed.
/// Ask after Engine::Shutdown (which makes the final preference write) and before the
/// engine goes: a headless run whose final save failed exits with status 1.
[[nodiscard]] bool LastSaveFailed();

}  // namespace fighter
