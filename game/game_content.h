#pragma once
// Everything the editor held: the four scenes and the templates (prefabs),
// registered by build index and by path.

namespace fighter {

/// Registers the scenes and templates; safe to call more than once.
void RegisterGameContent();

}  // namespace fighter
