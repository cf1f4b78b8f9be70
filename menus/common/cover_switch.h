#pragma once
// The menus' way of leaving a view: the full-screen fade cover comes up, and
// the switch is made under it; the arriving view takes it down once it has
// walked in. Without a cover (a scene built without one) the switch is made
// at once, so the way on is never lost.

#include "engine/core/event.h"

namespace fighter {

/// Fades the cover in, then runs `action`; runs it at once when there is no cover.
void BehindCover(engine::Action<> action);
/// Fades the cover out, if there is one.
void EndCover();

}  // namespace fighter
