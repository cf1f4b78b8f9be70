/*
 * Fades the screen in, then starts the battle scene load; the callback runs once the load routine
 * has been started, without waiting for it to finish.
 */
#include "foundation/boot/load_battle.h"

#include "engine/core/game_object.h"
#include "foundation/boot/scene_index.h"

namespace fighter {

void LoadBattle::EnterBattle(const engine::Action<>& callback) {
  gameObject().SetActive(true);
  FadeTo(1.0f, [this, callback] {
    StartCoroutine(StartLoadScene(), "StartLoadScene");
    engine::SafeInvoke(callback);
  });
}

void LoadBattle::HideLoadBattle() {
  FadeTo(0.0f, [this] { gameObject().SetActive(false); });
}

engine::Routine LoadBattle::StartLoadScene() { return LoadWithProgress(SceneIndex::Battle); }

}  // namespace fighter
