#pragma once
// The game loop (Nystrom's Game Loop pattern) for both ways of running:
//
// - window: an SDL2 window, frames paced to Application::targetFrameRate()
//   (60 when none is set) with the frame time taken from the clock (at most
//   1/3 s); closing the window ends the run;
// - headless (--headless): SDL's software renderer into memory, frames run
//   back to back with the fixed frame time, drawn only when a screenshot is due.
//
// Both stop after --frames N (the engine's frame count reaching N) or
// --seconds S (S seconds of unscaled time: headless, exactly S x 30 frames
// of 1/30 s), or when the game quits; both
// apply --input-script and write --screenshot FRAME:PATH pictures.
//
// Settings section "render": "width", "height" (of the window or surface,
// 1280x720), "font_path" (the UI font; DejaVu Sans when absent), "software"
// (true: SDL's software renderer in the window too).

#include "engine/core/engine.h"
#include "game/command_line.h"

namespace fighter {

/// Exit status of a run.
inline constexpr int kRunOk = 0;
inline constexpr int kRunFailed = 1;  ///< no window, or a screenshot not written
inline constexpr int kRunBadInputScript = 2;

/// Runs frames on `engine` (already booted) until the run ends; returns the exit status.
/// The engine stays up: the caller shuts it down.
[[nodiscard]] int RunFrameLoop(const CommandLine& options, engine::Engine& engine);

}  // namespace fighter
