/*
 * Prepares the main menu, answers its buttons and keeps its badges and countdown labels current.
 * Setup loads the save before it checks the badges; CheckCasino and CheckDailyLogin then each pick
 * one of two states: a lit badge with a fixed text, or a named coroutine that rewrites the label
 * about once a second and lights the badge when it ends. The countdowns hold no clock of their own
 * but reread the save and the current time at each tick. Buttons that lead to another view share
 * CoverThenSwitch.
 */
#include "menus/main/menu_view.h"

#include <cmath>
#include <memory>

#include "ads/game/ads_manager.h"
#include "battle/hud/ui2d_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_battle.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"
#include "foundation/save/save_game_manager.h"
#include "foundation/time/date_time_helper.h"
#include "menus/common/cover_switch.h"
#include "menus/gifts/gift_code_manager.h"
#include "menus/gifts/noel_gift_manager.h"
#include "menus/main/countdown_text.h"
#include "menus/missions/daily_task_panel.h"
#include "navigation/dialogs/dialog_manager.h"
#include "navigation/views/view_manager.h"

namespace fighter {
namespace {

constexpr const char* kFreeSpin = "FREE SPIN";
constexpr const char* kCanClaim = "CAN CLAIM";

double SecondsSinceLastFreeSpin() {
  return DateTimeHelper::GetTimeNow().SecondsSince(DataManager::I().saveData.lastFreeCasino);
}

// Compares day-of-month numbers: with dayLogin 14 this holds while the current day is 14 and turns
// false at midnight, which is what ends DailyLoginCountdown.
bool DailyLoginClaimedToday() { return DateTimeHelper::GetTimeNow().Day() == DataManager::I().saveData.dayLogin; }

// Searches the whole stack, since the exit dialog may lie under another one, and skips empty
// entries. Without a dialog manager no dialog can be open.
bool ExitDialogOpen() {
  if (!DialogManager::IsInstanceValid()) return false;
  for (const auto& dialog : DialogManager::I().dialogStack) {
    if (dialog && dialog->dialogID == DialogIndex::ExitGameDialog) return true;
  }
  return false;
}

}  // namespace

// ---- view hooks ---------------------------------------------------------------

void MenuView::Setup(ViewParamsPtr viewParams) {
  View::Setup(std::move(viewParams));
  // Both gift managers register their blocks ahead of the load, so that the load already knows
  // them. Refresh comes after it because it reads whether the gift was claimed.
  GiftCodeManager::I().RegisterSaveData();
  NoelGiftManager::I().RegisterSaveData();
  DEdoverozu::SaveGameManager::I().Load(true, true);
  NoelGiftManager::I().Init();
  Refresh();
  DataManager::I().CheckResetNewDay();
  CheckCasino();
  const bool claimable = OBJ_DAILY_TASK_PANEL && OBJ_DAILY_TASK_PANEL->CheckDailyTask();
  SetShown(OBJ_DAILY_TASK_NOTE, claimable);
  // CheckDailyTask has put the panel back at its hidden place, so the flag must say closed;
  // otherwise the next press would close the panel instead of opening it.
  dailyTaskPanelOpen = false;
  CheckDailyLogin();
  Refresh();
}

void MenuView::Refresh() {
  if (engine::Button* gift = NOEL_GIFT.get()) gift->gameObject().SetActive(!NoelGiftManager::I().IsClaimedGift());
}

bool MenuView::PreWalkIn() {
  UI2DManager::I().ShowUI(UI2D::MENU);
  return View::PreWalkIn();
}

void MenuView::WalkedIn() {
  AudioManager::I().PlayMusic(MusicIndex::MAIN);
  EndCover();
}

void MenuView::WalkedOut() {
  AudioManager::I().StopMusic();
  StopCoroutine(kDailyLoginCountdown);
}

void MenuView::Update() {
  // On the press only: a held key would stack one dialog per frame.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !ExitDialogOpen()) {
    DialogManager::Show(DialogIndex::ExitGameDialog);
  }
}

// ---- entries ------------------------------------------------------------------

void MenuView::CoverThenSwitch(ViewIndex target) {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  // target is captured by value because the switch may run after this function has returned.
  BehindCover([target] { ViewManager::SwitchView(target); });
}

void MenuView::OnStartGame() {
  // A build without the mode choice still plays: the default match, straight into the battle.
  if (!ViewManager::HasView(ViewIndex::SelectModeView)) {
    StartDefaultMatch();
    return;
  }
  CoverThenSwitch(ViewIndex::SelectModeView);
}

// Fills GameManager first, then hands over to the loading screen. If there is none, it logs and
// returns before the music is stopped, so the menu keeps its music.
void MenuView::StartDefaultMatch() {
  GameManager& match = GameManager::I();
  match.gameMode = GameMode::ARCADE;
  match.player = 0;
  match.RandomNewEnemy();
  match.RandomMap();
  LoadBattle* loading = GlobalGUI::I().loadBattle.get();
  if (loading == nullptr) {
    engine::Log::Error("[MenuView] No battle loading screen; the match does not start");
    return;
  }
  AudioManager::I().StopMusic();
  loading->EnterBattle(nullptr);
}
void MenuView::OnShop() { CoverThenSwitch(ViewIndex::ShopView); }
void MenuView::OnHowToPlay() { CoverThenSwitch(ViewIndex::TutorialView); }
void MenuView::OnSetting() { CoverThenSwitch(ViewIndex::SettingView); }
void MenuView::OnCasino() { CoverThenSwitch(ViewIndex::CasinoView); }

// The flag flips even when no panel is bound. The badge goes out on opening and on closing alike,
// and this class can light it again only in the next Setup.
void MenuView::OnDailyMission() {
  const bool wasOpen = dailyTaskPanelOpen;
  dailyTaskPanelOpen = !dailyTaskPanelOpen;
  if (wasOpen) {
    AudioManager::I().PlaySound(MenuSoundIndex::BACK);
    if (DailyTaskPanel* panel = OBJ_DAILY_TASK_PANEL.get()) panel->Close();
  } else {
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    if (DailyTaskPanel* panel = OBJ_DAILY_TASK_PANEL.get()) panel->Open();
  }
  SetShown(OBJ_DAILY_TASK_NOTE, false);
}

void MenuView::OnDailyLoginReward() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  const int day = DateTimeHelper::GetTimeNow().Day();
  if (day != DataManager::I().saveData.dayLogin) {
    DataManager::I().UpdateLoginReward(day);
    DialogManager::Show(DialogIndex::DailyLoginDialog);
  }
  CheckDailyLogin();
}

void MenuView::ShowOfferWall() {
  if (!AdsManager::I().IsOfferWallAvaiable()) {
    DialogManager::Show(DialogIndex::MessageDialog,
                        std::make_shared<MessageDialogParams>("Ads not available! Please come back later!"));
    return;
  }
  // The callback captures nothing and calls a static method, so the reward is handled even if the
  // menu is gone when the wall reports.
  AdsManager::I().ShowOfferWall([](int diamonds) { OnOfferWallReward(diamonds); });
}

void MenuView::OnOfferWallReward(int diamonds) {
  DialogManager::Show(
      DialogIndex::MessageDialog,
      std::make_shared<MessageDialogParams>("You get " + std::to_string(diamonds) + " diamond from free diamond!!"));
  // A report below zero is the network's error, never a charge to the player.
  if (diamonds > 0) DataManager::I().AddDiamond(diamonds);
  DataManager::I().SaveGameData();
}

void MenuView::OnAdsAchievement() { DialogManager::Show(DialogIndex::AchievementDialog); }

void MenuView::OnNoelGift() { DialogManager::Show(DialogIndex::NoelGiftDialog); }

// ---- badges and countdowns ------------------------------------------------------

void MenuView::CheckCasino() {
  // An old countdown must stop first, or it could overwrite the label after FREE SPIN is set.
  StopCoroutine(kCasinoCountdown);
  // The bound is inclusive: 900 seconds since the last spin is free, while 899 starts a countdown.
  if (SecondsSinceLastFreeSpin() >= kCasinoCooldownSeconds) {
    SetShown(OBJ_CASINO_NOTE, true);
    SetText(LBL_CASINO_TIME, kFreeSpin);
    return;
  }
  StartCoroutine(CasinoCountdown(), kCasinoCountdown);
}

engine::Routine MenuView::CasinoCountdown() {
  SetShown(OBJ_CASINO_NOTE, false);
  double remain = 0.0;
  do {
    remain = kCasinoCooldownSeconds - SecondsSinceLastFreeSpin();
    SetText(LBL_CASINO_TIME, TimeToString(static_cast<int>(std::trunc(remain))));
    // The loop tests the remain computed before this wait. A value of 0.4 prints 00:00:00 and goes
    // round again; the next, about -0.6, prints the same and ends the loop after one more wait.
    // The badge therefore lights one to two seconds after the cooldown is over.
    co_await engine::WaitForSeconds(1.0f);
  } while (remain >= 0.0);
  co_await engine::NextFrame();
  SetShown(OBJ_CASINO_NOTE, true);
  SetText(LBL_CASINO_TIME, kFreeSpin);
}

void MenuView::CheckDailyLogin() {
  // However often the button is pressed, one countdown runs.
  StopCoroutine(kDailyLoginCountdown);
  if (DailyLoginClaimedToday()) {
    StartCoroutine(DailyLoginCountdown(), kDailyLoginCountdown);
    return;
  }
  SetShown(OBJ_DAILY_LOGIN_NOTE, true);
  SetText(LBL_DAILY_LOGIN_TIME, kCanClaim);
}

// Tests the day after each one-second wait, so the first tick past midnight leaves the loop and
// lights the badge without a new call to CheckDailyLogin.
engine::Routine MenuView::DailyLoginCountdown() {
  SetShown(OBJ_DAILY_LOGIN_NOTE, false);
  do {
    SetText(LBL_DAILY_LOGIN_TIME, TimeToString(DateTimeHelper::TimeEndOfDay()));
    co_await engine::WaitForSeconds(1.0f);
  } while (DailyLoginClaimedToday());
  co_await engine::NextFrame();
  SetShown(OBJ_DAILY_LOGIN_NOTE, true);
  SetText(LBL_DAILY_LOGIN_TIME, kCanClaim);
}

std::string MenuView::TimeToString(int time) { return CountdownText(time); }

// An unbound reference is skipped, so a template may leave out a badge.
void MenuView::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.get()) target->SetActive(shown);
}

void MenuView::SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* target = label.get()) target->text = text;
}

}  // namespace fighter
