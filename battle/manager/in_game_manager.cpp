/*
 * Runs one battle from loading to result. Start loads the stage, creates and links both fighters,
 * then starts the opening coroutine, which hands over control at its end. From there the fighters
 * report back through their hooks, while the HUD and the pause view reach this manager through the
 * BattleLink functions installed in Awake. Two flags, `fightOver_` and `resultSent_`, make the end
 * of a fight count once, and only Reborn clears them. Any failed setup goes through RefuseMatch,
 * which removes the fighters and returns to the menu.
 */
#include "battle/manager/in_game_manager.h"

#include <memory>
#include <string>

#include "analytics/google_analytics.h"
#include "battle/camera/camera_fx_handle.h"
#include "battle/hud/in_game_gui.h"
#include "battle/link/battle_link.h"
#include "battle/manager/battle_fighters.h"
#include "battle/manager/hub_panel.h"
#include "battle/npc/npc_control.h"
#include "battle/stage/stage_loader.h"
#include "battle/states/base_skill.h"
#include "battle/templates/fighter_templates.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene_manager.h"
#include "engine/input/app_focus.h"
#include "engine/platform/haptics.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/game_config.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_battle.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/boot/scene_index.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/config/table_loader.h"
#include "foundation/framework/tracking_manager.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"

namespace fighter {
namespace {

// Played by both fighters twice during the opening, and by a new survival opponent on arrival.
constexpr const char* kTransform = "Tranform_2_2";

// The text goes out with the tracking event, so a changed spelling would split the statistics. A
// value outside the enum reports as ARCADE.
const char* ModeName(GameMode mode) {
  switch (mode) {
    case GameMode::ARCADE:
      return "ARCADE";
    case GameMode::VERSUS:
      return "VERSUS";
    case GameMode::SURVIVAL:
      return "SURVIVAL";
    case GameMode::TRANING:
      return "TRANING";
  }
  return "ARCADE";
}

const char* DifficultyName(GameDifficult difficulty) {
  switch (difficulty) {
    case GameDifficult::EASY:
      return "EASY";
    case GameDifficult::MEDIUM:
      return "MEDIUM";
    case GameDifficult::HARD:
      return "HARD";
    case GameDifficult::HELL:
      return "HELL";
  }
  return "EASY";
}

GameDifficult SavedDifficulty() {
  return DataManager::IsInstanceValid() ? DataManager::I().saveData.gameDifficult : GameDifficult::EASY;
}

// The tables are loaded at boot; a battle scene loaded on its own reads them itself.
template <class Table>
std::shared_ptr<Table> TableOr(std::shared_ptr<Table>& loaded, std::string_view path) {
  // `loaded` is a reference to the shared table, so a table read here is kept for later callers
  // too.
  if (!loaded) loaded = LoadTable<Table>(path);
  return loaded;
}

// The result points into the table's records, so the caller must hold the table while using the
// row. With 5 records, indices 0 to 4 pass; anything else, or a missing table, gives nullptr.
template <class Table>
const typename Table::RecordType* RowOf(const std::shared_ptr<Table>& table, int index) {
  if (!table || index < 0 || index >= table->count()) return nullptr;
  return &table->records[static_cast<std::size_t>(index)];
}

void Track(std::string_view event, std::string_view key, std::string_view value) {
  if (TrackingManager::IsInstanceValid()) TrackingManager::I().TrackEvent(event, key, value);
  GoogleAnalytics::LogEvent(event, key, value, 0);
}

// Without a GameManager only the difficulty is filled in and the other rules keep their defaults.
MatchRules RulesFromMatch() {
  MatchRules rules;
  rules.difficulty = SavedDifficulty();
  if (!GameManager::IsInstanceValid()) return rules;
  const GameManager& match = GameManager::I();
  rules.gameMode = match.gameMode;
  rules.BoostHp = match.BoostHp;
  rules.BoostKi = match.BoostKi;
  rules.BoostPower = match.BoostPower;
  rules.currentHP = match.currentHP;
  return rules;
}

CameraFxHandle* Camera() { return engine::Engine::Current().world().FindObjectOfType<CameraFxHandle>().get(); }

// The scene's HUD; none (a bare test scene) is not made up.
InGameGUI* Hud() {
  // `I()` is reached only when a HUD is already valid or is found in the world.
  if (InGameGUI::IsInstanceValid()) return &InGameGUI::I();
  return engine::Engine::Current().world().FindObjectOfType<InGameGUI>() ? &InGameGUI::I() : nullptr;
}

}  // namespace

void InGameManager::Awake() {
  singleton = gameObject().GetComponent<InGameManager>();
  // A pool left under this name is reused; a second one would split the effects between two pools.
  effectPool_ = engine::SpawnPool::Find(GameConfig::EFFECT_POOL_NAME);
  if (!effectPool_) {
    effectPool_ = engine::SpawnPool::Create(std::string(GameConfig::EFFECT_POOL_NAME));
    effectPool_->gameObject().SetName("InGameEffectPool");
    effectPool_->transform().localPosition = {0.0f, 0.0f, 0.0f};
    effectPool_->transform().localScale = {1.0f, 1.0f, 1.0f};
  }
  // With no save data to ask, the battle is not muted.
  isMute = DataManager::IsInstanceValid() && !DataManager::I().isSoundOn();

  BattleLink& link = engine::Engine::Current().State<BattleLink>();
  // These functions capture `this`, so they are valid only until OnDestroy empties them.
  link.onPause = [this] { OnPause(); };
  link.onResume = [this] { OnResume(); };
  link.createNewNpcEnemy = [this] { CreateNewNpcEnemy(); };
  // The result view's exit, while the battle scene has none: the menu comes back with its mode choice.
  link.backToMenu = [this] {
    if (!fightOver()) return;  // revived meanwhile: the fight goes on
    if (GameManager::IsInstanceValid()) GameManager::I().ClearToMenu();
    ChangeScene();
  };
  link.showNewEnemy = [this] { OpponentFellInChain(); };
  // Only losing focus matters here: a running vibration is cancelled, while the fight itself is
  // not paused by this handler.
  focus_ = engine::AppFocus::Changed().Subscribe([](bool hasFocus) {
    if (hasFocus) return;
    if (engine::Haptics* haptics = engine::Engine::Current().FindService<engine::Haptics>()) haptics->Cancel();
  });
}

// Must run before the manager's memory goes, since the link outlives the scene.
void InGameManager::OnDestroy() {
  engine::Engine::Current().State<BattleLink>().ForgetBattleManager();
  focus_.Disconnect();
}

// A refused match stops here, so it neither starts an opening nor counts as a played battle.
void InGameManager::Start() {
  if (!InitBattle()) return;
  StartCoroutine(StartFight(), "StartFight");
  if (const FighterControl* player = playerP1()) {
    // The fighter's name is its object's: "Player_" and the level's fighter name.
    Track("PLAY_BATTLE", "fighter", player->gameObject().name());
  }
  const GameMode mode = GameManager::IsInstanceValid() ? GameManager::I().gameMode : GameMode::ARCADE;
  Track("PLAY_BATTLE_MODE", "mode", ModeName(mode));
  Track("PLAY_IA_MODE", "mode", DifficultyName(SavedDifficulty()));
}

// The order matters: the stage comes first because CreateFighter reads the spawn points from it,
// and Link comes last because it needs both fighters. The failing step has already called
// RefuseMatch, so `false` only tells Start to stop.
bool InGameManager::InitBattle() {
  const auto maps = TableOr(ConfigDataManager::configBattleMap, ConfigDataManager::kBattleMapPath);
  const int mapIndex = GameManager::I().map;
  const auto* map = RowOf(maps, mapIndex);
  if (map == nullptr) {
    RefuseMatch("no stage " + std::to_string(mapIndex) + " in the stage table");
    return false;
  }
  auto stage = LoadStage(map->prefab);
  if (!stage) {
    RefuseMatch(stage.error());
    return false;
  }
  currentMap_ = stage.value();
  // When the player fails, the short circuit keeps the opponent from being created after the match
  // was refused.
  if (!CreatePlayer() || !CreateNPC()) return false;
  Link();
  return true;
}

bool InGameManager::CreatePlayer() {
  playerP1_ = CreateFighter(BattleSide::Player);
  return static_cast<bool>(playerP1_);
}

bool InGameManager::CreateNPC() {
  npcP2_ = CreateFighter(BattleSide::Computer);
  return static_cast<bool>(npcP2_);
}

// Checks the table row and the level records before instantiating, so bad data costs no object.
// Returns an empty reference after refusing the match; the caller stores the result.
engine::Ref<FighterControl> InGameManager::CreateFighter(BattleSide side) {
  const bool isPlayer = side == BattleSide::Player;
  const auto fighters = TableOr(ConfigDataManager::configFighter, ConfigDataManager::kFighterPath);
  const int index = isPlayer ? GameManager::I().player : GameManager::I().npc;
  const auto* row = RowOf(fighters, index);
  if (row == nullptr) {
    RefuseMatch("no fighter " + std::to_string(index) + " in the fighter table");
    return nullptr;
  }
  auto levels = LoadBattleLevels(*row, side, SavedDifficulty());
  if (!levels) {
    RefuseMatch(levels.error());
    return nullptr;
  }

  auto root = engine::Resources::Instantiate(isPlayer ? kPlayerTemplatePath : kAiTemplatePath);
  FighterControl* fighter = root ? WireFighter(*root) : nullptr;
  if (fighter == nullptr) {
    // The new object is not yet in `playerP1_` or `npcP2_`, so RefuseMatch could not find it and
    // it has to be destroyed here.
    if (root) engine::GameObject::DestroyImmediate(root);
    RefuseMatch(std::string("the fighter template ") + (isPlayer ? "PLAYER" : "AI") + " has no fighter");
    return nullptr;
  }
  engine::Ref<FighterControl> ref = root->GetComponent<FighterControl>();
  // The hook captures this manager, so the fighter must not report a result after the manager is
  // gone.
  fighter->sceneHooks = FighterHooks(ref, [this](bool isPlayerWin) { EndFight(isPlayerWin); });
  fighter->match = RulesFromMatch();
  if (InGameGUI* hud = Hud()) {
    Hub* hub = (isPlayer ? hud->p1Hub : hud->p2Hub).get();
    if (hub != nullptr) {
      hub->SetAvatar(row->image);
      fighter->hub = PanelFor(*hub);
    }
  }
  // Comes after the hooks, rules and panel are set, so that all three are in place when the
  // fighter initialises.
  fighter->InitFighter(std::move(levels).value());
  if (MapInfo* stage = currentMap()) {
    const engine::GameObject* spawn = (isPlayer ? stage->p1SpawmPoint : stage->p2SpawmPoint).get();
    if (spawn != nullptr) root->transform().SetPosition(spawn->transform().position());
  }
  return ref;
}

// Each fighter needs the other's reference, so this can run only after both exist. The camera gets
// the same pair to follow.
void InGameManager::Link() {
  FighterControl* player = playerP1();
  FighterControl* npc = npcP2();
  if (player == nullptr || npc == nullptr) return;
  player->_oppenent = npcP2_;
  npc->_oppenent = playerP1_;
  if (CameraFxHandle* camera = Camera()) camera->SetP(player->gameObject(), npc->gameObject());
}

engine::Routine InGameManager::StartFight() {
  auto playBoth = [this](std::string_view animation) {
    if (FighterControl* p = playerP1()) p->PlayAnimation(animation);
    if (FighterControl* n = npcP2()) n->PlayAnimation(animation);
  };
  playBoth(kTransform);
  co_await engine::WaitForSeconds(0.5f);
  // Both fighters have loaded their power level by now: the pool reserves what the fight shows.
  if (FighterControl* p = playerP1()) ReserveFightEffects(*p);
  if (FighterControl* n = npcP2()) ReserveFightEffects(*n);
  if (AudioManager::IsInstanceValid()) AudioManager::I().PlayMusic(MusicIndex::BATTLE);
  if (GlobalGUI::IsInstanceValid()) {
    if (LoadBattle* loading = GlobalGUI::I().loadBattle.get()) loading->HideLoadBattle();
  }
  co_await engine::WaitForSeconds(1.0f);
  // Started as a coroutine of its own, so the banner's length does not shift the waits below.
  if (InGameGUI* hud = Hud()) StartCoroutine(hud->ReadyFX(), "ReadyFX");
  playBoth(kTransform);
  co_await engine::WaitForSeconds(1.2f);
  if (InGameGUI* hud = Hud()) StartCoroutine(hud->FightFX(), "FightFX");
  co_await engine::WaitForSeconds(0.8f);
  if (InGameGUI* hud = Hud()) {
    if (engine::GameObject* button = hud->menuBtn.get()) button->SetActive(true);
  }
  // Until this call the fighters only play their opening animation.
  if (FighterControl* p = playerP1()) p->StartFight();
  if (FighterControl* n = npcP2()) n->StartFight();
}

// Undoes what EndFight did, then replays the opening. The counter rises only for an accepted
// revival: with a limit of 1, the first call goes through and the second is refused.
void InGameManager::Reborn() {
  FighterControl* player = playerP1();
  if (player == nullptr) return;
  if (RebornCounter >= sMaxReborn) {
    engine::Log::Warning("Reborn refused: " + std::to_string(sMaxReborn) + " revivals already used");
    return;
  }
  RebornCounter += 1;
  player->Reborn();
  if (CameraFxHandle* camera = Camera()) camera->ResetShow();
  // With both flags down, the next death can end the fight and send a result again.
  fightOver_ = false;
  resultSent_ = false;
  SetHittable(*player, true);
  if (FighterControl* npc = npcP2()) SetHittable(*npc, true);
  // An opening still running would overlap the new one and release the fighters too early.
  StopCoroutine("StartFight");
  StartCoroutine(StartFight(), "StartFight");
}

// The match moves on to its next enemy first, because CreateNPC reads the fighter index from it.
void InGameManager::CreateNewNpcEnemy() {
  GameManager::I().NextEnemy();
  StartCoroutine(SpawmNewNpc(), "SpawmNewNpc");
}

// Swaps in the next survival opponent while the fallen one stays visible. The new one can fight
// after about 3 seconds, and the old one is removed about 3 seconds later.
engine::Routine InGameManager::SpawmNewNpc() {
  co_await engine::NextFrame();
  // CreateNPC overwrites `npcP2_`, so the old opponent has to be held here or it could not be
  // removed later.
  engine::Ref<FighterControl> old = npcP2_;
  // A refusal has already removed the fighters and begun the way back to the menu.
  if (!CreateNPC()) co_return;
  FighterControl* fresh = npcP2();
  if (FighterControl* previous = old.get()) {
    // The newcomer starts kSurvivalDropHeight above the place where the old opponent lies,
    // replacing the stage's spawn point.
    fresh->transform().SetPosition(previous->transform().position() + engine::Vector3{0.0f, kSurvivalDropHeight, 0.0f});
  }
  if (FighterControl* player = playerP1()) {
    // The player must be pointed at the new opponent before the old one is destroyed.
    player->_oppenent = npcP2_;
    fresh->_oppenent = playerP1_;
  }
  co_await engine::NextFrame();
  if (FighterControl* f = npcP2()) {
    f->PlaySound(SoundIndex::TELEPORT);
    f->PlayAnimation(kTransform);
  }
  co_await engine::WaitForSeconds(3.0f);
  if (FighterControl* f = npcP2()) {
    f->StartFight();
    FighterControl* player = playerP1();
    CameraFxHandle* camera = Camera();
    // The camera follows the fallen opponent until the new one starts to fight.
    if (player != nullptr && camera != nullptr) camera->SetP(player->gameObject(), f->gameObject());
  }
  co_await engine::WaitForSeconds(3.0f);
  if (FighterControl* previous = old.get()) {
    // Skills keep a plain pointer to their owner: none may outlive it.
    DespawnSkillsOf(*previous);
    engine::GameObject::DestroyImmediate(&previous->gameObject());
  }
}

// Pooled skills go back to the pool and the rest stay in the world; both lose their owner, since a
// pooled object may be used again after the fighter is gone.
void InGameManager::DespawnSkillsOf(const FighterControl& owner) {
  for (auto& skill : engine::Engine::Current().world().FindObjectsOfType<BaseSkill>()) {
    BaseSkill* s = skill.get();
    if (s == nullptr || s->owner != &owner) continue;
    if (s->IsSpawned() && effectPool_) {
      effectPool_->Despawn(s->gameObject());
    }
    s->owner = nullptr;
  }
}

// The first report decides the fight, so when both fighters fall the later one only raises the
// counter.
void InGameManager::EndFight(bool isPlayerWin) {
  ++endRequests_;
  if (fightOver_) return;
  // Set before anything else is called, so a report arriving during the steps below is ignored.
  fightOver_ = true;
  // From the first death on, nothing lands: a blast in flight cannot fell the winner.
  if (FighterControl* p = playerP1()) SetHittable(*p, false);
  if (FighterControl* n = npcP2()) SetHittable(*n, false);
  // The match records the result before the HUD begins its end sequence.
  BattleEnd(isPlayerWin);
  if (InGameGUI* hud = Hud()) hud->ActEndFight(isPlayerWin);
}

// `fightOver_` stays false because the chain goes on. The player can still be hit, and the next
// opponent comes through CreateNewNpcEnemy.
void InGameManager::OpponentFellInChain() {
  if (FighterControl* n = npcP2()) SetHittable(*n, false);
  if (InGameGUI* hud = Hud()) hud->ActShowNewEnemy();
}

void InGameManager::BattleEnd(bool isWin) {
  // A second guard beside `fightOver_`, so the match counts one win or loss even if this is called
  // directly.
  if (resultSent_) return;
  resultSent_ = true;
  InGameGUI* hud = Hud();
  if (isWin) {
    GameManager::I().PlayerWin();
    if (hud != nullptr) StartCoroutine(hud->WinFX(), "WinFX");
  } else {
    GameManager::I().PlayerLose();
    if (hud != nullptr) StartCoroutine(hud->LoseFX(), "LoseFX");
  }
}

// Prefers the loading screen, which carries out the scene change itself; the early return avoids
// loading the scene twice.
void InGameManager::ChangeScene() {
  if (GlobalGUI::IsInstanceValid()) {
    if (LoadMainMenu* loading = GlobalGUI::I().loadMainMenu.get()) {
      loading->ShowBackground(SceneIndex::MainScene);
      return;
    }
  }
  engine::Log::Warning("Battle: no main-menu loading screen; loading the main scene directly");
  (void)engine::SceneManager::LoadSceneAsync(SceneIndex::MainScene);
}

// Either fighter may be missing, so each is checked on its own.
void InGameManager::OnPause() {
  if (FighterControl* p = playerP1()) p->OnPause();
  if (FighterControl* n = npcP2()) n->OnPause();
}

void InGameManager::OnResume() {
  if (FighterControl* p = playerP1()) p->OnResume();
  if (FighterControl* n = npcP2()) n->OnResume();
}

// Can be called at any stage of setup, also before a fighter exists. It returns normally, so
// callers must stop by themselves afterwards.
void InGameManager::RefuseMatch(const std::string& why) {
  engine::Log::Error("Battle refused: " + why + "; back to the menu");
  // Removed at once, so a half-built pair does not go on running while the menu loads.
  if (FighterControl* p = playerP1()) engine::GameObject::DestroyImmediate(&p->gameObject());
  if (FighterControl* n = npcP2()) engine::GameObject::DestroyImmediate(&n->gameObject());
  if (GameManager::IsInstanceValid()) GameManager::I().ClearToMenu();
  ChangeScene();
}

}  // namespace fighter
