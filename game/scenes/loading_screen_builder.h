#pragma once
// Builds a loading screen's widgets: a canvas above everything, its canvas
// group, the full-screen picture and the percentage label.

#include <string>

#include "engine/core/game_object.h"
#include "foundation/boot/loading_screen.h"

namespace fighter {

/// Adds a `Screen` component (LoadMainMenu or LoadBattle) on a new inactive object under `parent`.
template <class Screen>
engine::Ref<Screen> BuildLoadingScreen(engine::Transform& parent, const std::string& name, const std::string& caption,
                                       int sortingOrder);

void WireLoadingScreen(LoadingScreen& screen, const std::string& caption, int sortingOrder);

template <class Screen>
engine::Ref<Screen> BuildLoadingScreen(engine::Transform& parent, const std::string& name, const std::string& caption,
                                       int sortingOrder) {
  auto object = engine::GameObject::Create(name, &parent);
  auto screen = object->AddComponent<Screen>();
  WireLoadingScreen(*screen, caption, sortingOrder);
  object->SetActive(false);  // idle until shown
  return screen;
}

}  // namespace fighter
