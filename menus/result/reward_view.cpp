/*
 * Settles a finished fight: it counts the result, shows what was earned and turns the player's
 * choice into a payment, a revival or a way out. Setup runs CountResult, then ShowResult, which
 * stores reward and bonus for the claim paths to pay later. Both videos report to
 * RewardedAdCompletedHandler, where indexads tells which one was asked for. leaving_ and reviving_
 * hold off repeated presses, and Setup resets them.
 */
#include "menus/result/reward_view.h"

#include <memory>
#include <string>

#include "ads/game/ads_manager.h"
#include "ads/manager/base_mobile_ads_sdk_manager.h"
#include "battle/hud/in_game_gui.h"
#include "battle/manager/in_game_manager.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"
#include "menus/common/rewarded_video.h"
#include "navigation/dialogs/dialog_manager.h"
#include "navigation/views/view_manager.h"

namespace fighter {
namespace {

// Daily mission ids the result counts.
constexpr int kMissionVersus = 1;
// These numbers match the DailyTaskType values (VERSUS 1 to VIDEO_ADS 4) and must stay equal to
// them, since saved progress is keyed by the id.
constexpr int kMissionArcade = 2;
constexpr int kMissionSurvival = 3;
constexpr int kMissionVideoAds = 4;

// The battle this view closes; none outside a battle scene (never made here).
InGameManager* RunningBattle() { return engine::Engine::Current().world().FindObjectOfType<InGameManager>().get(); }

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void Message(const char* text) {
  DialogManager::Show(DialogIndex::MessageDialog, std::make_shared<MessageDialogParams>(text));
}

}  // namespace

void RewardView::OnEnable() {
  View::OnEnable();
  if (AdsManager* ads = engine::Engine::Current().world().FindObjectOfType<AdsManager>().get()) {
    ads->RegisterAdsAvailableCallback(engine::Action<bool>::Bind(this, &RewardView::OnAdsRefresh));
  }
}

void RewardView::OnDisable() {
  if (AdsManager* ads = engine::Engine::Current().world().FindObjectOfType<AdsManager>().get()) {
    // Bound from the same object and method as in OnEnable, so that the manager can match it with
    // the registered callback.
    ads->UnRegisterAdsAvailableCallback(engine::Action<bool>::Bind(this, &RewardView::OnAdsRefresh));
  }
  View::OnDisable();
}

void RewardView::Setup(ViewParamsPtr viewParams) {
  // The kind of params has to be read here, because the next line moves viewParams away.
  const bool resume = std::dynamic_pointer_cast<RewardViewResume>(viewParams) != nullptr;
  View::Setup(std::move(viewParams));
  // A view shown again after an unwatched reborn video may still have reviving_ set, which would
  // block both ways to be reborn.
  leaving_ = false;
  reviving_ = false;
  if (InGameGUI* hud = engine::Engine::Current().world().FindObjectOfType<InGameGUI>().get()) hud->HideAll();
  if (!resume) CountResult();
  ShowResult();
  OnAdsRefresh(false);
}

void RewardView::CountResult() {
  const GameManager& match = GameManager::I();
  DataManager& data = DataManager::I();
  // The counter is tested before it grows, so the first win, at 0, asks for a rating. A win at 11
  // still raises it to 12, and from then on this block is skipped.
  if (match.isWin && data.saveData.ratingCounter <= kRatingCounterLimit) {
    if (data.saveData.ratingCounter % 3 == 0) DialogManager::Show(DialogIndex::RatingDialog);
    data.saveData.ratingCounter += 1;
    data.SaveGameData();
  }
  switch (match.gameMode) {
    case GameMode::VERSUS:
      data.UpdateDailyMission(kMissionVersus, 1);
      break;
    case GameMode::ARCADE:
      data.UpdateDailyMission(kMissionArcade, 1);
      break;
    case GameMode::SURVIVAL:
      data.UpdateDailyMission(kMissionSurvival, 1);
      break;
    case GameMode::TRANING:
      break;
  }
}

void RewardView::ShowResult() {
  const GameManager& match = GameManager::I();
  if (LBL_RUMAE) LBL_RUMAE->text = std::to_string(DataManager::I().ruma());
  const auto showTitle = [this](bool won) {
    if (LBL_TITLE) LBL_TITLE->sprite = won ? winSprite : defeatSprite;
    if (titleText) titleText->text = won ? "VICTORY" : "DEFEAT";
  };
  const auto showAmounts = [this](int shownReward, int shownBonus) {
    if (LBL_REWARD) LBL_REWARD->text = "x" + std::to_string(shownReward);
    if (LBL_BONUS) LBL_BONUS->text = "x" + std::to_string(shownBonus);
  };
  const auto claimOnly = [this] {
    SetShown(BTN_MAIN_MENU, false);
    SetShown(BTN_REPLAY, false);
    SetShown(BTN_REBORN, false);
    SetShown(BTN_REBORN_DIAMOND, false);
    SetShown(BTN_CLAIM, true);
  };
  if (match.isWin) {
    showTitle(true);
    bonus = match.isPrefectWin ? 5 : 0;
    reward = match.GetRumaeReward();
    showAmounts(reward, bonus);
    claimOnly();
    return;
  }
  bonus = match.totalBonus;
  reward = match.GetRumaeReward();
  showTitle(false);
  if (match.gameMode == GameMode::SURVIVAL && reward != 0) {
    showAmounts(reward, bonus);
    claimOnly();
    return;
  }
  // The texts read x0 while reward and bonus keep their computed values; with CLAIM hidden, this
  // screen offers no button that pays them.
  showAmounts(0, 0);
  SetShown(BTN_CLAIM, false);
  SetShown(BTN_MAIN_MENU, true);
  SetShown(BTN_REPLAY, true);
  // Without a battle in the world both reborn buttons stay hidden, since there is nothing to
  // revive.
  const InGameManager* battle = RunningBattle();
  const bool rebornLeft = battle != nullptr && battle->RebornCounter < InGameManager::sMaxReborn;
  SetShown(BTN_REBORN, rebornLeft);
  SetShown(BTN_REBORN_DIAMOND, rebornLeft);
}

void RewardView::WalkedIn() { View::WalkedIn(); }

// The argument is ignored and readiness is asked afresh, so Setup can pass false without forcing
// the button grey. Grey is a look only; OnReborn makes its own check.
void RewardView::OnAdsRefresh(bool /*available*/) {
  engine::GameObject* button = BTN_REBORN.get();
  if (button == nullptr) return;
  if (auto image = button->GetComponent<engine::Image>()) image->grayscale = !RewardedVideo::VideoReady();
}

// ---- leaving ----------------------------------------------------------------------

void RewardView::Leave() {
  if (leaving_) return;
  leaving_ = true;
  if (InGameManager* battle = RunningBattle()) {
    battle->ChangeScene();
  } else {
    engine::Log::Error("[RewardView] No battle to leave");
  }
}

// The guard stands before AddRuma, so a second press or a late video report does not add the
// amount again once the view is leaving. The match is cleared before Leave asks for the scene
// change.
void RewardView::PayAndLeave(int amount) {
  if (leaving_) return;
  DataManager::I().AddRuma(amount);
  GameManager::I().ClearToMenu();
  Leave();
}

// With reward 100 and bonus 5, Claim pays 105 and a watched video pays 210. The dialog's callbacks
// look the view up through a reference, as it may be gone by the time a button is pressed.
void RewardView::OnClaim() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  if (leaving_) return;
  if (!RewardedVideo::CanOffer(RewardedVideo::Cap::Daily)) {
    PayAndLeave(reward + bonus);
    return;
  }
  auto params = std::make_shared<MessageWithOptionDialogParams>();
  params->msg = "Watch ads to x2 your reward (" + std::to_string(reward + bonus) + "x2 Ruma)!!";
  params->option = "Watch";
  params->defaultOption = "Claim";
  const engine::Ref<RewardView> self = this->self<RewardView>();
  params->OnBackButton = [self] {
    if (RewardView* view = self.get()) view->PayAndLeave(view->reward + view->bonus);
  };
  params->OnOptionButton = [self] {
    RewardView* view = self.get();
    if (view == nullptr || !RewardedVideo::VideoReady()) return;  // the view stays; claim again
    view->num2 = 2;
    view->indexads = 2;
    // Counted here, at the request, so case 2 of the handler does not count it again; the reborn
    // video is counted in case 1 instead.
    DataManager::I().ViewRewaredAds();
    RewardedVideo::Offer offer;
    offer.tellWhenUnavailable = false;
    offer.cap = RewardedVideo::Cap::None;  // the cap was read when the offer was made
    offer.grant = [self] {
      if (RewardView* v = self.get()) v->RewardedAdCompletedHandler();
    };
    offer.restore = [self] {
      if (RewardView* v = self.get()) v->indexads = 0;  // unwatched: the result stays to claim
    };
    if (!RewardedVideo::I().Show(std::move(offer))) view->indexads = 0;
  };
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

// The offer is tested before reviving_ is set or the view is switched, so a refusal at this point
// leaves the result and its buttons usable.
void RewardView::OnReborn() {
  if (leaving_ || reviving_) return;
  if (!RewardedVideo::CanOffer(RewardedVideo::Cap::Daily)) {
    Message(RewardedVideo::kNotAvailable.data());
    return;
  }
  reviving_ = true;
  ViewManager::SwitchView(ViewIndex::EmptyView);
  indexads = 1;
  RewardedVideo::Offer offer;
  offer.tellWhenUnavailable = false;
  const engine::Ref<RewardView> self = this->self<RewardView>();
  offer.grant = [self] {
    if (RewardView* view = self.get()) view->RewardedAdCompletedHandler();
  };
  offer.restore = [self] {
    if (RewardView* view = self.get()) view->indexads = 0;
    // Unwatched: the result comes back as it was, never an empty screen.
    ViewManager::SwitchView(ViewIndex::RewardView, std::make_shared<RewardViewResume>(), nullptr);
  };
  // The view has already been switched away, so a refused video cannot simply return; the flags
  // are cleared and the player goes on to the menu.
  if (!RewardedVideo::I().Show(std::move(offer))) {
    indexads = 0;
    reviving_ = false;
    OnMainMenu();
  }
}

// indexads is cleared before the grant acts, so a repeated report lands in default and neither
// pays nor revives again.
void RewardView::RewardedAdCompletedHandler() {
  switch (indexads) {
    case 2:
      indexads = 0;
      PayAndLeave(num2 * (reward + bonus));
      break;
    case 1: {
      indexads = 0;
      DataManager& data = DataManager::I();
      data.ViewRewaredAds();
      data.UpdateDailyMission(kMissionVideoAds, 1);
      if (InGameManager* battle = RunningBattle()) battle->Reborn();
      break;
    }
    default:
      break;
  }
}

void RewardView::OnRebornDiamond() {
  if (leaving_ || reviving_) return;
  InGameManager* battle = RunningBattle();
  // Tested before any diamond is spent, so none are taken when no revival can follow.
  if (battle == nullptr || battle->RebornCounter >= InGameManager::sMaxReborn) return;
  DataManager& data = DataManager::I();
  // With a price of 5, a balance of 4 is refused and 5 is enough.
  if (data.diamond() <= kRebornDiamonds - 1) {
    Message("Don't have enought diamond!!");
    return;
  }
  reviving_ = true;
  data.SpendDiamond(kRebornDiamonds);  // the one save; the revival below changes nothing saved
  ViewManager::SwitchView(ViewIndex::EmptyView);
  battle->Reborn();
}

void RewardView::OnMainMenu() {
  if (leaving_) return;
  BaseMobileAdsSDKManager& ads = BaseMobileAdsSDKManager::Instance();
  (void)ads.InterstitialIsReady();
  const engine::Ref<RewardView> self = this->self<RewardView>();
  ads.ShowInterstitial(
      [self](bool /*shown*/) {
        AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
        GameManager::I().ClearToMenu();
        // The view may be gone when the interstitial reports. While it exists Leave is used, for
        // its once-only guard; otherwise the battle is told directly.
        if (RewardView* view = self.get()) {
          view->Leave();
        } else if (InGameManager* battle = RunningBattle()) {
          battle->ChangeScene();
        }
      },
      false);
}

// The match has to be reset before Leave, which asks for the scene change. leaving_ is tested
// ahead of the reset, so a late press does not touch the match of a view already on its way out.
void RewardView::OnReplay() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  if (leaving_) return;
  GameManager& match = GameManager::I();
  if (match.gameMode == GameMode::VERSUS) {
    match.ResetVernusMatch();
  } else {
    match.ResetNewMatch();
  }
  Leave();
}

}  // namespace fighter
