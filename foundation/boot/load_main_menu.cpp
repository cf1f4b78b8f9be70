/*
 * Activates the screen and fades it in, and only then starts the load, so loading begins behind
 * the picture. Hiding deactivates the object once its fade ends.
 */
#include "foundation/boot/load_main_menu.h"

#include "engine/core/game_object.h"

namespace fighter {

void LoadMainMenu::ShowBackground(int _insceneIndex) {
  gameObject().SetActive(true);
  FadeTo(1.0f, [this, _insceneIndex] { StartCoroutine(LoadScene(_insceneIndex), "LoadScene"); });
}

void LoadMainMenu::HideBackground() {
  FadeTo(0.0f, [this] { gameObject().SetActive(false); });
}

engine::Routine LoadMainMenu::LoadScene(int sceneIndex) { return LoadWithProgress(sceneIndex); }

}  // namespace fighter
