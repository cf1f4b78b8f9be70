/*
 * Builds the pieces of a battle and, in BuildBattleParts, joins them into a complete set. The
 * order there follows the data: the stage gives the spawn points, these place the bodies, and the
 * bodies place the camera. The smaller builders can also be called alone, as the battle scene does
 * with BuildCameraRig.
 */
#include "game/scenes/battle_scene_builder.h"

#include "battle/camera/camera_shake.h"
#include "battle/stage/stage_loader.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "foundation/boot/game_config.h"
#include "game/scenes/battle_hud_builder.h"

namespace fighter {

// The follow component sits on the rig and the shake on the child that holds the camera, so each
// has a transform of its own.
engine::Ref<CameraFxHandle> BuildCameraRig(engine::Vector3 position) {
  auto rig = engine::GameObject::Create("CameraRig");
  rig->transform().localPosition = position;
  auto handle = rig->AddComponent<CameraFxHandle>();
  auto eye = engine::GameObject::Create("Main Camera", &rig->transform());
  eye->SetTag("MainCamera");
  auto camera = eye->AddComponent<engine::Camera>();
  camera->orthographicSize = CameraFxHandle::kNearSize;
  camera->backgroundColor = {0.05f, 0.05f, 0.08f, 1.0f};
  eye->AddComponent<CameraShake>();
  return handle;
}

engine::Ref<engine::GameObject> BuildStandInBody(std::string name, std::string_view skin, bool faceLeft) {
  auto body = engine::GameObject::Create(std::move(name));
  auto figure = body->AddComponent<engine::anim::SkeletonAnimation>();
  figure->scale = kBodyScale;
  // The animation is set only after a successful load. If loading fails the body is still
  // returned, without a figure playing, so callers always get an object to place.
  if (figure->Load("Skeletons/humanoid", skin)) figure->state().SetAnimation("idle", true);
  if (faceLeft) body->transform().localScale = {-1.0f, 1.0f, 1.0f};
  return body;
}

engine::Ref<engine::SpawnPool> CreateEffectPool() {
  auto pool = engine::SpawnPool::Create(std::string(GameConfig::EFFECT_POOL_NAME));
  pool->gameObject().SetName("InGameEffectPool");
  pool->transform().localPosition = {0.0f, 0.0f, 0.0f};
  pool->transform().localScale = {1.0f, 1.0f, 1.0f};
  return pool;
}

engine::Result<BattleSceneParts> BuildBattleParts(std::string_view stagePrefab, const std::string& p1Avatar,
                                                  const std::string& p2Avatar) {
  using Built = engine::Result<BattleSceneParts>;
  // Loaded before anything else is created, so a refused stage returns here with no bodies, pool
  // or HUD to remove.
  auto stage = LoadStage(stagePrefab);
  if (!stage) return Built::Fail(stage.error());

  BattleSceneParts parts;
  parts.stage = stage.value();
  parts.effects = CreateEffectPool();
  parts.p1 = BuildStandInBody("P1", "red", false);
  parts.p2 = BuildStandInBody("P2", "blue", true);
  parts.p1->transform().SetPosition(parts.stage->p1SpawmPoint->transform().position());
  parts.p2->transform().SetPosition(parts.stage->p2SpawmPoint->transform().position());

  // The rig starts where the follow would put it, so the first frame is already framed.
  const engine::Vector3 middle = (parts.p1->transform().position() + parts.p2->transform().position()) * 0.5f;
  // The orthographic size is half the view's height, so this sets the lower edge 60 units below
  // the ground. With size 130 and ground 0 the rig is at y = 70 and the view runs from -60 to 200.
  parts.camera = BuildCameraRig({middle.x, parts.stage->ground - 60.0f + CameraFxHandle::kNearSize, -30.0f});
  parts.camera->SetP(*parts.p1, *parts.p2);

  parts.hud = BuildBattleHud();
  // The panels exist only once BuildBattleHud has returned, so the avatars are set last.
  parts.hud->p1Hub->SetAvatar(p1Avatar);
  parts.hud->p2Hub->SetAvatar(p2Avatar);
  return Built::Ok(parts);
}

}  // namespace fighter
