#pragma once
// Process-wide run state behind the static facades (Resources, SceneManager,
// Random): the engine resets it when it ends, so one run never sees the last
// one's registrations. Only engine.cpp calls these.

namespace engine::detail {

/// Resources' root back to the built-in data/ folder; templates forgotten.
void ResetResources();
/// The scene registry emptied.
void ClearScenes();

inline void ResetCoreRunState() {
  ResetResources();
  ClearScenes();
}

}  // namespace engine::detail
