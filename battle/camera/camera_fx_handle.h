#pragma once
// The battle camera's rig: follows the midpoint of the two fighters, zooms
// out when they stand far apart, keeps one in view when the other runs off
// screen, stays inside the stage's bounds, and can frame one fighter alone
// (end of a fight, next survival opponent). It also gives the fight code its
// two shakes, which the CameraShake below the rig performs.
//
// Rig layout: this component on the rig object; the orthographic main camera
// and its CameraShake on a descendant. Idle until SetP; from then on each
// Update runs UpdateOffset.

#include "battle/camera/camera_shake.h"
#include "battle/stage/map_info.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "foundation/framework/singleton_mono.h"

namespace fighter {

class CameraFxHandle : public SingletonMono<CameraFxHandle> {
 public:
  static constexpr float kNearSize = 130.0f;  ///< zoom with the fighters close together
  static constexpr float kFarSize = 175.0f;   ///< zoom with them far apart
  static constexpr float kMaxStep = 10.0f;    ///< world units the rig moves per frame, at most

  // ---- fields, in the order the scene sets them
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<CameraShake> shake;
  engine::Ref<engine::GameObject> _trans;  ///< the rig, moved by the follow
  engine::Ref<engine::GameObject> playerP1;
  engine::Ref<engine::GameObject> npcP2;
  bool isInitDone = false;
  float verticalSize = 0.0f;    ///< not read
  float horizontalSize = 0.0f;  ///< not read
  float minCamHeight = 0.0f;    ///< vertical gap that zooms out; SetP derives it from minCamWidth
  float minCamWidth = 180.0f;   ///< horizontal gap that zooms out
  engine::Ref<MapInfo> mapInfo;
  engine::Vector3 targetPosition;
  float targetOrthographicSize = kNearSize;
  bool showOnlyP1 = false;
  bool showOnlyP2 = false;

  // ---- operations
  /// Takes the stage, the camera and its shake, and the two fighters; starts the follow.
  void SetP(engine::GameObject& p1, engine::GameObject& p2);
  void ResetShow();
  void ShowP1();
  void ShowP2();
  /// 0.3 s at full strength. Replaces a running shake.
  void ShakeNormal();
  /// 0.15 s at half strength. Replaces a running shake.
  void ShakeShort();
  /// One step of the follow and zoom (Update runs it once SetP was called).
  void UpdateOffset();

 protected:
  void Update() override;
};

}  // namespace fighter
