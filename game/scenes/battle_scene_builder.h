#pragma once
// The pieces of a battle scene (what the editor held), shared by the battle
// scene, the battle-scene test fixture and the benchmarks:
//
//   stage       "Map/<prefab>" at the origin, checked by LoadStage
//   bodies      until the fighters land, two stand-ins (the humanoid skeleton
//               playing "idle") at the stage's spawn points, facing each other
//   camera rig  "CameraRig" with CameraFxHandle, following both bodies; its
//               child "Main Camera" holds the camera and its CameraShake
//   HUD         the "InGameGUI" canvas with both panels' avatars set
//   effects     the "InGameEffect" pool, empty: the effect templates register on it

#include <string>
#include <string_view>

#include "battle/camera/camera_fx_handle.h"
#include "battle/hud/in_game_gui.h"
#include "battle/stage/map_info.h"
#include "engine/core/result.h"
#include "engine/pool/spawn_pool.h"

namespace fighter {

struct BattleSceneParts {
  engine::Ref<MapInfo> stage;
  engine::Ref<engine::GameObject> p1;
  engine::Ref<engine::GameObject> p2;
  engine::Ref<CameraFxHandle> camera;
  engine::Ref<InGameGUI> hud;
  engine::Ref<engine::SpawnPool> effects;
};

/// World units per skeleton unit of the stand-in bodies (about 115 units tall).
inline constexpr float kBodyScale = 0.5f;

/// The rig at `position` with its camera (orthographic size 130, tagged "MainCamera") and shake.
engine::Ref<CameraFxHandle> BuildCameraRig(engine::Vector3 position);
/// A stand-in body: the humanoid skeleton in `skin`, playing "idle"; mirrored when `faceLeft`.
engine::Ref<engine::GameObject> BuildStandInBody(std::string name, std::string_view skin, bool faceLeft);
/// The "InGameEffect" pool at the origin, as the battle manager makes it.
engine::Ref<engine::SpawnPool> CreateEffectPool();

/// The whole battle set: stage, bodies on the spawn points, the camera following them (SetP), the HUD
/// with both avatars ("UI/MenuAvatar/<image>"), the effect pool. Fails, leaving nothing, on a refused stage.
[[nodiscard]] engine::Result<BattleSceneParts> BuildBattleParts(std::string_view stagePrefab,
                                                                const std::string& p1Avatar,
                                                                const std::string& p2Avatar);

}  // namespace fighter
