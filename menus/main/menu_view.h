#pragma once
// The main menu, the hub of the game. Its entries (bound on the template):
//
//   OnStartGame  OnShop  OnHowToPlay  OnSetting  OnCasino
//                       click, the fade cover, then a reporting switch to the
//                       mode choice, shop, tutorial, settings or casino view
//   OnDailyMission      opens or closes the sliding missions panel
//   OnDailyLoginReward  claims the day's login reward when the day of the month
//                       differs from the saved one (the dialog pays it)
//   ShowOfferWall       the offer wall; its diamonds are paid when it reports back
//   OnAdsAchievement    the ads-watched progress dialog
//   OnNoelGift          the seasonal gift dialog
//
// Each Setup registers and loads the save blocks (gift codes, seasonal gift),
// runs the new-day check, sets the badges and starts the two countdowns: the
// free casino spin (every 900 s) and the next daily login (midnight). One
// daily-login countdown runs at a time; it stops when the menu walks out, the
// free-spin one when the menu is released. Escape (the back key) opens the
// exit dialog once per press, and not while one is already open.

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "navigation/views/view.h"

namespace fighter {

class DailyTaskPanel;

class MenuView : public View {
 public:
  static constexpr int kCasinoCooldownSeconds = 900;
  static constexpr const char* kDailyLoginCountdown = "DailyLoginCountdown";
  static constexpr const char* kCasinoCountdown = "CasinoCountdown";

  // ---- template references
  engine::Ref<DailyTaskPanel> OBJ_DAILY_TASK_PANEL;
  engine::Ref<engine::GameObject> OBJ_DAILY_TASK_NOTE;
  engine::Ref<engine::Text> LBL_DAILY_LOGIN_TIME;
  engine::Ref<engine::GameObject> OBJ_DAILY_LOGIN_NOTE;
  engine::Ref<engine::Text> LBL_CASINO_TIME;
  engine::Ref<engine::GameObject> OBJ_CASINO_NOTE;
  engine::Ref<engine::Button> NOEL_GIFT;

  bool dailyTaskPanelOpen = false;

  // ---- view hooks
  void Setup(ViewParamsPtr viewParams) override;
  /// Shows the seasonal gift button exactly while the gift is not claimed.
  void Refresh() override;
  bool PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;

  // ---- entries
  void OnStartGame();
  void OnShop();
  void OnHowToPlay();
  void OnSetting();
  void OnCasino();
  void OnDailyMission();
  void OnDailyLoginReward();
  void ShowOfferWall();
  /// What the offer wall paid: the message, the diamonds (only a positive number adds any), the save.
  static void OnOfferWallReward(int diamonds);
  void OnAdsAchievement();
  void OnNoelGift();

  // ---- badges and countdowns
  void CheckCasino();
  void CheckDailyLogin();
  /// "hh:mm:ss" of `time` seconds (hours not wrapped; a negative span reads 00:00:00).
  [[nodiscard]] static std::string TimeToString(int time);

 protected:
  void Update() override;

 private:
  void CoverThenSwitch(ViewIndex target);
  void StartDefaultMatch();
  engine::Routine CasinoCountdown();
  engine::Routine DailyLoginCountdown();
  static void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
  static void SetText(const engine::Ref<engine::Text>& label, const std::string& text);
};

}  // namespace fighter
