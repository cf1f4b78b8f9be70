#pragma once
// The scene builders, one per build index.

namespace fighter {

void RegisterBootScene();
void RegisterEmptyScene();
void RegisterMainScene();
void RegisterBattleScene();

}  // namespace fighter
