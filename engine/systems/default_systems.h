#pragma once
// The engine-level system list, in the order engine/core/engine.h documents.

#include "engine/core/engine.h"

namespace engine {

/// settings, web, preferences, render, input, tweens, audio: append game systems after these.
[[nodiscard]] SystemList DefaultSystems();

}  // namespace engine
