#include "ads/manager/base_mobile_ads_sdk_manager.h"
#include "battle/camera/camera_fx_handle.h"
#include "battle/link/battle_link.h"
#include "battle/manager/battle_fighters.h"
#include "battle/manager/in_game_manager.h"
#include "battle/stage/stage_loader.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/boot/scene_index.h"
#include "game/scenes/battle_hud_builder.h"
#include "game/scenes/battle_scene_builder.h"
#include "game/scenes/game_scenes.h"

namespace fighter {
namespace {

// What the editor held in the battle scene: the views, the HUD, the camera
// rig and the manager, which builds the stage and the fighters when it starts.
void BuildBattleScene() {
  // The end of a fight gives the ads mediation manager its interstitial chance.
  engine::Engine::Current().State<BattleLink>().actionInter = [](const std::string& name,
                                                                 engine::Action<bool> callback) {
    BaseMobileAdsSDKManager::Instance().ActionInter(name, std::move(callback));
  };
  BuildBattleViews();
  (void)BuildBattleHud();
  (void)BuildCameraRig({0.0f, CameraFxHandle::kNearSize - 60.0f, -30.0f});
  engine::GameObject::Create("InGameManager")->AddComponent<InGameManager>();
}

}  // namespace

void RegisterBattleScene() {
  RegisterStageTemplates();
  RegisterBattleFighterTemplates();
  engine::SceneManager::RegisterScene(SceneIndex::Battle, "Battle", BuildBattleScene);
}

}  // namespace fighter
