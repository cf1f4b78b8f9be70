#pragma once
// What a finished run says about the boot: a headless run (tests, CI, the
// demo) that ended before the main menu came up has failed, whatever stopped
// it (tables refused at boot, or too few frames).

#include "game/command_line.h"

namespace fighter {

/// `status`, or kRunFailed (logged) when a headless run ended while still on the boot scene.
[[nodiscard]] int CheckMainMenuReached(const CommandLine& options, int status);

}  // namespace fighter
