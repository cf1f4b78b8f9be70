/*
 * Plays the HUD's timed banners and carries the battle on once a fighter has fallen. ActEndFight
 * leads through EndFight, which moves the camera, to swith, which asks for the interstitial and
 * changes the view. ActShowNewEnemy instead waits for startShowDeadOne and then requests another
 * opponent through BattleLink. The waits are coroutines, so each Act call returns while its
 * sequence is still running.
 */
#include "battle/hud/in_game_gui.h"

#include <exception>

#include "analytics/google_analytics.h"
#include "battle/camera/camera_fx_handle.h"
#include "battle/link/battle_link.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/transform_tweens.h"
#include "navigation/views/view_manager.h"

namespace fighter {
namespace {

constexpr float kScaleSeconds = 0.2f;

// An empty handle is skipped, so a banner missing from the scene doesn't stop the routine using
// it.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->SetActive(active);
}

// Only starts the tween; callers add their own wait, which has to outlast kScaleSeconds if the
// scaling is to be seen in full.
void ScaleTo(const engine::Ref<engine::GameObject>& object, float scale) {
  if (engine::GameObject* o = object.get()) engine::TransformTweens::Scale(o->transform(), scale, kScaleSeconds);
}

// Swallows every exception, so a failed analytics call can't break the end of the fight.
void ReportResult(const char* name) {
  try {
    GoogleAnalytics::LogEvent(name);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("[InGameGUI] result event not reported: ") + e.what());
  } catch (...) {
  }
}

}  // namespace

// ---- banners -------------------------------------------------------------------

// The banner routines hold their banners by handle, not through this component: the battle
// manager starts them on its own object, so they may outlive the HUD by a frame.
engine::Routine InGameGUI::Ready(engine::Ref<engine::GameObject> banner) {
  // The banner's active state is the scene's until the end: the routine only scales it.
  ScaleTo(banner, 1.0f);
  co_await engine::WaitForSeconds(1.0f);
  ScaleTo(banner, 0.0f);
  // The 0.2 s shrink fits inside this half second, so the banner has reached zero before it is
  // switched off.
  co_await engine::WaitForSeconds(0.5f);
  SetActive(banner, false);
}

engine::Routine InGameGUI::Fight(engine::Ref<engine::GameObject> banner) {
  SetActive(banner, true);
  // Set before the tween starts, so the banner grows from nothing whatever scale it was left at.
  if (engine::GameObject* b = banner.get()) b->transform().localScale = {0.0f, 0.0f, 0.0f};
  ScaleTo(banner, 1.0f);
  co_await engine::WaitForSeconds(1.0f);
  SetActive(banner, false);
}

// Win and lose share this sequence and differ only in the result banner passed in.
engine::Routine InGameGUI::KnockOut(engine::Ref<engine::GameObject> ko, engine::Ref<engine::GameObject> result) {
  SetActive(ko, true);
  co_await engine::WaitForSeconds(1.0f);
  ScaleTo(ko, 1.0f);
  co_await engine::WaitForSeconds(2.0f);
  SetActive(ko, false);
  SetActive(result, true);
}

engine::Routine InGameGUI::ReadyFX() { return Ready(readyImg); }
engine::Routine InGameGUI::FightFX() { return Fight(fightImg); }
engine::Routine InGameGUI::WinFX() { return KnockOut(koImg, winImg); }
engine::Routine InGameGUI::LoseFX() { return KnockOut(koImg, loseImg); }

void InGameGUI::ExcuteReadyFX() { StartCoroutine(ReadyFX(), "ReadyFX"); }
void InGameGUI::ExcuteFightFX() { StartCoroutine(FightFX(), "FightFX"); }
void InGameGUI::ExcuteWinFX() { StartCoroutine(WinFX(), "WinFX"); }
void InGameGUI::ExcuteLoseFX() { StartCoroutine(LoseFX(), "LoseFX"); }

// ---- buttons ---------------------------------------------------------------------

void InGameGUI::OnPause() { ViewManager::SwitchView(ViewIndex::PauseView); }

void InGameGUI::HideAll() {
  SetActive(koImg, false);
  SetActive(loseImg, false);
  SetActive(winImg, false);
}

// ---- end of a fight ----------------------------------------------------------------

void InGameGUI::ActEndFight(bool isPlayerWin) {
  // Cleared here as well as in ActShowNewEnemy, so neither path starts with the flag of an earlier
  // fall.
  startShowDeadOne = false;
  SetActive(menuBtn, false);
  if (isPlayerWin) {
    StartCoroutine(ActPlayerWin(), "ActPlayerWin");
  } else {
    StartCoroutine(ActNPCWin(), "ActNPCWin");
  }
}

engine::Routine InGameGUI::EndFight(bool playerWon) {
  CameraFxHandle& camera = CameraFxHandle::I();
  if (playerWon) {
    camera.ShowP2();  // the fallen opponent
  } else {
    camera.ShowP1();
  }
  co_await engine::WaitForSeconds(3.0f);
  // The camera is looked up again after the wait instead of keeping the earlier reference across
  // three seconds.
  if (playerWon) {
    CameraFxHandle::I().ShowP1();  // the winner
  } else {
    CameraFxHandle::I().ShowP2();
  }
  const char* name = playerWon ? "win" : "lose";
  // Started before the result is reported, so the view change is already under way as its own
  // coroutine and doesn't depend on analytics.
  StartCoroutine(swith(name), "swith");
  ReportResult(name);
}

engine::Routine InGameGUI::ActPlayerWin() { return EndFight(true); }
engine::Routine InGameGUI::ActNPCWin() { return EndFight(false); }

// Takes the name by value, because the coroutine needs its own copy after the wait.
engine::Routine InGameGUI::swith(std::string name) {
  co_await engine::WaitForSeconds(3.0f);
  engine::Log::Error("Swith name: " + name);
  // Without a result view in this scene the fight would end on a still screen: go back to the menu.
  const engine::Action<bool> toResult = [](bool /*shown*/) {
    if (ViewManager::HasView(ViewIndex::RewardView)) {
      ViewManager::SwitchView(ViewIndex::RewardView);
    } else {
      engine::Engine::Current().State<BattleLink>().BackToMenu();
    }
  };
  // The callback ignores whether an ad was shown, so both answers lead on to the result view or
  // the menu.
  engine::Engine::Current().State<BattleLink>().ActionInter(name, toResult);
}

// ---- next survival opponent --------------------------------------------------------

void InGameGUI::ActShowNewEnemy() {
  // Must come before the coroutine starts: a flag still true from an earlier fall would end
  // ShowNewEnemy's wait at once.
  startShowDeadOne = false;
  StartCoroutine(ShowNewEnemy(), "ShowNewEnemy");
}

engine::Routine InGameGUI::ShowNewEnemy() {
  CameraFxHandle::I().ShowP2();
  while (!startShowDeadOne) co_await engine::NextFrame();
  // Counted from the moment the body is down, not from the death, so a longer fall delays the new
  // opponent by the same amount.
  co_await engine::WaitForSeconds(1.0f);
  engine::Engine::Current().State<BattleLink>().CreateNewNpcEnemy();
}

}  // namespace fighter
