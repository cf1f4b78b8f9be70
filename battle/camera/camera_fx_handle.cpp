/*
 * Steers the battle camera rig. SetP gathers the stage, camera and fighters and sets isInitDone
 * last; from then on Update runs UpdateOffset, which picks the points to frame, chooses a zoom,
 * clamps the view to the stage and moves one step. ShowP1, ShowP2 and ResetShow only set flags
 * that the next step reads.
 */
#include "battle/camera/camera_fx_handle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace fighter {
namespace {

engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
  const engine::Vector3 d = to - from;
  const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // A distance of 25 with maxStep 10 moves 10/25 = 0.4 of the way; a distance within the step
  // lands exactly on the target.
  if (length <= maxStep || length == 0.0f) return to;
  return from + d * (maxStep / length);
}

float ScreenAspect() {
  const float h = static_cast<float>(engine::Screen::height());
  return h > 0.0f ? static_cast<float>(engine::Screen::width()) / h : 16.0f / 9.0f;
}

}  // namespace

void CameraFxHandle::SetP(engine::GameObject& p1, engine::GameObject& p2) {
  mapInfo = MapInfo::FindStage();
  _trans = gameObject().self();
  targetPosition = transform().position();
  targetOrthographicSize = kNearSize;

  mainCamera = engine::Camera::main();
  shake = gameObject().GetComponentInChildren<CameraShake>();

  // At 16:9 this is 180 / 1.78, about 101 units. It is worked out once, so a changed screen shape
  // counts only after the next SetP.
  minCamHeight = minCamWidth / ScreenAspect();

  playerP1 = p1.self();
  npcP2 = p2.self();
  showOnlyP1 = false;
  showOnlyP2 = false;
  isInitDone = true;
}

void CameraFxHandle::ResetShow() {
  showOnlyP1 = false;
  showOnlyP2 = false;
}

void CameraFxHandle::ShowP1() {
  showOnlyP1 = true;
  showOnlyP2 = false;
}

void CameraFxHandle::ShowP2() {
  showOnlyP1 = false;
  showOnlyP2 = true;
}

void CameraFxHandle::ShakeNormal() {
  if (CameraShake* s = shake.get()) {
    s->shakeDuration = 0.3f;
    s->shakeAmount = s->maxShakeAmount;
  }
}

void CameraFxHandle::ShakeShort() {
  if (CameraShake* s = shake.get()) {
    s->shakeAmount = s->maxShakeAmount * 0.5f;
    s->shakeDuration = 0.15f;
  }
}

void CameraFxHandle::Update() {
  if (isInitDone) UpdateOffset();
}

void CameraFxHandle::UpdateOffset() {
  engine::Camera* camera = mainCamera.get();
  engine::GameObject* rig = _trans.get();
  // A fighter or the camera gone (a survival swap in progress) leaves the rig where it is.
  if (camera == nullptr || rig == nullptr || !playerP1 || !npcP2) return;

  const engine::Vector3 p1 = playerP1->transform().position();
  const engine::Vector3 p2 = npcP2->transform().position();
  // Framing one fighter puts both points on it: the midpoint is that fighter and the gap is 0,
  // which also selects the near zoom.
  const engine::Vector3 a = showOnlyP2 ? p2 : p1;
  const engine::Vector3 b = showOnlyP1 ? p1 : p2;

  const bool far = std::abs(a.y - b.y) > minCamHeight || std::abs(a.x - b.x) > minCamWidth;
  targetOrthographicSize = far ? kFarSize : kNearSize;

  const float h = camera->orthographicSize;
  const float w = h * ScreenAspect();
  const engine::Vector3 m = (a + b) * 0.5f;
  const engine::Vector3 c = rig->transform().position();

  float x = m.x;
  // With b out of view, a is kept 5 units inside the edge farther from b: a.x 300, b.x -200 and w
  // 231 give x 74, so the right edge is at 305.
  if (std::abs(b.x - c.x) > w) x = a.x > b.x ? a.x - w + 5.0f : a.x + w - 5.0f;
  float y = m.y;
  if (std::abs(b.y - c.y) > h) y = a.y > b.y ? a.y - h + 20.0f : a.y + h - 20.0f;

  if (const MapInfo* map = mapInfo.get()) {
    // Bottom then top, left then right: on a stage smaller than the view the top and right win.
    if (y - h < map->ground - 60.0f) y = map->ground - 60.0f + h;
    if (y + h > map->sky + 20.0f) y = map->sky + 20.0f - h;
    if (x - w < map->left - 20.0f) x = map->left - 20.0f + w;
    if (x + w > map->right + 20.0f) x = map->right + 20.0f - w;
  }
  targetPosition = {x, y, -30.0f};

  // At 60 frames per second t is about 0.12; the clamp stops a frame longer than 1/7 s from
  // overshooting the zoom.
  const float t = std::clamp(engine::Time::deltaTime() * 7.0f, 0.0f, 1.0f);
  camera->orthographicSize = h + (targetOrthographicSize - h) * t;
  rig->transform().SetPosition(MoveTowards(c, targetPosition, kMaxStep));
}

}  // namespace fighter
