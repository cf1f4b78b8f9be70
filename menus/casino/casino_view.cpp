/*
 * Runs the casino wheel from the spin buttons to the paid prize. FreeSpin, BuySpin and AdsSpin all
 * lead to RequestSpin, which draws the prize, books cost and prize in the save at once, and only
 * then turns the wheel. When it stops, CRGetReward may offer to double the prize for a video, and
 * GetCasinoReward pays what is still owed and frees the buttons. mIsSpinning blocks new spins over
 * that whole path, paidAhead_ keeps an already booked prize out of the displayed balance, and
 * indexads tells which video is pending: 1 for a spin, 2 for doubling.
 */
#include "menus/casino/casino_view.h"

#include <cmath>
#include <memory>

#include "ads/game/ads_manager.h"
#include "battle/hud/ui2d_manager.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/boot/game_config.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/save/data_manager.h"
#include "foundation/save/saturating_int.h"
#include "foundation/time/date_time_helper.h"
#include "menus/common/cover_switch.h"
#include "menus/common/rewarded_video.h"
#include "navigation/dialogs/dialog_manager.h"
#include "navigation/views/view_manager.h"

namespace fighter {
namespace {

// The prize table lives for the run: per engine, so a new run (or test) starts afresh.
struct CasinoPrizeState {
  explicit CasinoPrizeState(engine::Engine& /*engine*/) {}
  // Empty until TryGenerateRewards picks a table, and again for a moment after a fighter has been
  // won.
  std::optional<CasinoRewardTable> table;
  // Index of the offered fighter in the fighter config, or -1 for none. Table A, the one with a
  // fighter sector, is chosen only when this is 0 or more.
  int heroReward = -1;
};

CasinoPrizeState& Prizes() { return engine::Engine::Current().State<CasinoPrizeState>(); }

// All of these start fast and slow down towards the end, as a wheel running out does; each spin
// picks one at random.
constexpr engine::Ease kOutEases[] = {engine::Ease::OutSine,  engine::Ease::OutQuad,  engine::Ease::OutCubic,
                                      engine::Ease::OutQuart, engine::Ease::OutQuint, engine::Ease::OutExpo,
                                      engine::Ease::OutCirc};

const ConfigFighterRecord* HeroRecord() {
  const auto& table = ConfigDataManager::configFighter;
  const int index = Prizes().heroReward;
  // Gives null when the config is not loaded or no fighter is on offer, so callers must test the
  // result.
  if (!table || index < 0 || index >= static_cast<int>(table->records.size())) return nullptr;
  return &table->records[static_cast<std::size_t>(index)];
}

void ShowMessage(const std::string& message) {
  DialogManager::Show(DialogIndex::MessageDialog, std::make_shared<MessageDialogParams>(message));
}

void Show(const engine::Ref<engine::Text>& text, bool shown) {
  if (text) text->gameObject().SetActive(shown);
}

}  // namespace

std::optional<CasinoRewardTable>& CasinoView::sConfigReward() { return Prizes().table; }

int& CasinoView::mHeroReward() { return Prizes().heroReward; }

void CasinoView::TryGenerateRewards() {
  // An existing table is kept, so the wheel's prizes stay the same when the view is closed and
  // opened again. Without the fighter config nothing is chosen, and a later call tries again.
  if (sConfigReward() || !ConfigDataManager::configFighter) return;
  const std::vector<std::string> none;
  // With no save available, no fighter counts as owned.
  const auto& owned = DataManager::IsInstanceValid() ? DataManager::I().saveData.unlockCharacter : none;
  mHeroReward() = FindCasinoFighter(ConfigDataManager::configFighter->records, owned);
  sConfigReward() = mHeroReward() >= 0 ? CasinoTableA() : CasinoTableB();
}

bool CasinoView::VideoReady() { return RewardedVideo::VideoReady(); }

double CasinoView::SecondsSinceFreeSpin() {
  return DateTimeHelper::GetTimeNow().SecondsSince(DataManager::I().saveData.lastFreeCasino);
}

// ---- lifecycle ------------------------------------------------------------------

void CasinoView::OnEnable() {
  TryGenerateRewards();
  if (auto ads = engine::Engine::Current().world().FindObjectOfType<AdsManager>()) {
    ads->RegisterAdsAvailableCallback(engine::Action<bool>::Bind(this, &CasinoView::OnAdsAvailable));
  }
  ShowFreeSpin();
}

void CasinoView::ShowFreeSpin() {
  // Called on enable, on set-up and after a free spin; stopping the old countdown by name first
  // keeps two of them from writing to the label.
  StopCoroutine("CasinoCountdown");
  if (DataManager::IsInstanceValid() && SecondsSinceFreeSpin() >= GameConfig::CASINO_TIME_COOLDOWN) {
    ShowCountdown(false);
  } else {
    StartCoroutine(CasinoCountdown(), "CasinoCountdown");
  }
}

void CasinoView::OnDisable() {
  if (auto ads = engine::Engine::Current().world().FindObjectOfType<AdsManager>()) {
    // The action is built afresh here, so it must name the same object and method as the one
    // registered in OnEnable.
    ads->UnRegisterAdsAvailableCallback(engine::Action<bool>::Bind(this, &CasinoView::OnAdsAvailable));
  }
}

// Paints the eight sectors from the current table. It also runs after a fighter has been won, when
// GetCasinoReward calls it to show the new table.
void CasinoView::Setup(ViewParamsPtr viewParams) {
  View::Setup(std::move(viewParams));
  TryGenerateRewards();
  if (const auto& table = sConfigReward()) {
    for (int i = 0; i < kCasinoSectors; ++i) {
      const CasinoRewardConfig& prize = (*table)[static_cast<std::size_t>(i)];
      engine::Image* image = RewardImages[static_cast<std::size_t>(i)].get();
      engine::Text* text = RewardTexts[static_cast<std::size_t>(i)].get();
      const auto type = static_cast<CasinoRewardType>(prize.type);
      if (type == CasinoRewardType::FIGHTER) {
        const ConfigFighterRecord* hero = HeroRecord();
        if (image) image->sprite = hero ? GameConfig::PathOf(GameConfig::MENU_AVATAR_PATH, hero->image) : "";
        if (text) text->text.clear();
      } else {
        // The type doubles as an index into the sprite list, 0 for ruma and 1 for diamonds, so the
        // range is tested before it is used.
        if (image && prize.type >= 0 && prize.type < 2)
          image->sprite = RewardImageSprites[static_cast<std::size_t>(prize.type)];
        if (text) text->text = std::to_string(prize.amount);
      }
      if (image) image->preserveAspect = type == CasinoRewardType::DIAMOND;
    }
  }
  if (BuyText) BuyText->text = "x" + std::to_string(kDiamondSpinPrice);
  // The template's texts exist only now: the first enable came before them.
  ShowFreeSpin();
  UpdateUI();
}

bool CasinoView::PreWalkIn() {
  UI2DManager::I().ShowUI(UI2D::SHOP);
  return View::PreWalkIn();
}

void CasinoView::WalkedIn() {
  AudioManager::I().PlayMusic(MusicIndex::ARCADE);
  EndCover();
}

void CasinoView::WalkedOut() { AudioManager::I().StopMusic(); }

void CasinoView::OnBack() {
  // The prize of a turning wheel is paid when it stops: leaving now would hide it.
  if (mIsSpinning) return;
  AudioManager::I().PlaySound(MenuSoundIndex::BACK);
  BehindCover([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr); });
}

// ---- what the player sees ---------------------------------------------------------

void CasinoView::UpdateUI() {
  if (DataManager::IsInstanceValid()) {
    // A prize paid ahead shows once the wheel has stopped.
    int ruma = DataManager::I().ruma();
    int diamonds = DataManager::I().diamond();
    // RequestSpin has already added the prize to the save, so it is taken off again for display.
    // With 500 ruma and 30 won on a free spin, the save holds 530 while the label stays at 500
    // until the claim.
    if (paidAhead_ && paidAhead_->type == static_cast<int>(CasinoRewardType::RUMAE)) {
      ruma = SaturatingSub(ruma, paidAhead_->paid);
    }
    if (paidAhead_ && paidAhead_->type == static_cast<int>(CasinoRewardType::DIAMOND)) {
      diamonds = SaturatingSub(diamonds, paidAhead_->paid);
    }
    if (rumae) rumae->text = std::to_string(ruma);
    if (diamond) diamond->text = std::to_string(diamonds);
  }
  for (const auto& button : {FreeButton, BuyButton, AdsButton}) {
    if (button) button->interactable = !mIsSpinning;
  }
  if (AdsButton) {
    // Grey is only a look: the button can still be pressed while the wheel is at rest, and AdsSpin
    // then tells the player when no video can be offered.
    if (auto image = AdsButton->gameObject().GetComponent<engine::Image>()) image->grayscale = !VideoReady();
  }
}

void CasinoView::ShowCountdown(bool counting) {
  Show(FreeText, !counting);
  Show(FreeCooldownText, counting);
  Show(RumaText, counting);
}

void CasinoView::OnAdsAvailable(bool /*available*/) { UpdateUI(); }

engine::Routine CasinoView::CasinoCountdown() {
  ShowCountdown(true);
  // ShowFreeSpin also starts this countdown when there is no data manager yet, and the time of the
  // last free spin is read from its save.
  co_await engine::WaitUntil([] { return DataManager::IsInstanceValid(); });
  for (;;) {
    const double remain = GameConfig::CASINO_TIME_COOLDOWN - SecondsSinceFreeSpin();
    if (FreeCooldownText) FreeCooldownText->text = "Free on " + TimeToString(static_cast<int>(remain));
    co_await engine::WaitForSeconds(1.0f);
    // Tests the value taken before the wait, so the countdown ends about a second after a reading
    // below zero.
    if (remain < 0) break;
  }
  co_await engine::NextFrame();
  ShowCountdown(false);
  UpdateUI();
}

// ---- spins --------------------------------------------------------------------------

void CasinoView::FreeSpin() {
  if (mIsSpinning) return;
  // During the cooldown the same button sells a spin for ruma; with too little ruma the press does
  // nothing.
  if (SecondsSinceFreeSpin() < GameConfig::CASINO_TIME_COOLDOWN) {
    if (DataManager::I().ruma() < kRumaSpinPrice) return;
    mIsSpinning = true;
    RequestSpin(SpinCost::Ruma);
    UpdateUI();
    return;
  }
  // Set before RequestSpin, which clears it again when there is no prize table. UpdateUI comes
  // afterwards to show whichever state resulted.
  mIsSpinning = true;
  RequestSpin(SpinCost::Free);
  UpdateUI();
  // The spin has just reset the time of the last free one, so this switches the button to its
  // countdown.
  ShowFreeSpin();
}

void CasinoView::BuySpin() {
  if (mIsSpinning) return;
  if (DataManager::I().diamond() < kDiamondSpinPrice) {
    ShowMessage("You don't have enough resources to spin!!");
    return;
  }
  mIsSpinning = true;
  RequestSpin(SpinCost::Diamond);
  UpdateUI();
}

void CasinoView::AdsSpin() {
  if (mIsSpinning) return;
  if (!RewardedVideo::CanOffer(RewardedVideo::Cap::Daily)) {
    RewardedVideo::TellNotAvailable();
    return;
  }
  auto params = std::make_shared<MessageWithOptionDialogParams>();
  params->msg = "Watch ads video to spin casion for free!!";
  params->option = "Watch";
  params->defaultOption = "Back";
  params->OnOptionButton = [view = self<CasinoView>()] {
    CasinoView* casino = view.get();
    // Asked again because the dialog may have stood open for a while: the view can be gone, a spin
    // under way or the video no longer ready.
    if (casino == nullptr || casino->mIsSpinning || !VideoReady()) return;
    casino->mIsSpinning = true;
    casino->UpdateUI();
    casino->ShowVideo(1);
  };
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

void CasinoView::RequestSpin() { RequestSpin(SpinCost::None); }

void CasinoView::RequestSpin(SpinCost cost) {
  TryGenerateRewards();
  // Without a table nothing is charged or won, and the buttons are released.
  if (!sConfigReward()) {
    mIsSpinning = false;
    return;
  }
  const CasinoRewardTable& table = *sConfigReward();
  const int prize = CasinoSectorOfRoll(table, engine::Random::Range(0, kCasinoWeightTotal));
  // At most 10 degrees either way, less than half of a 45 degree sector, so the wheel stops off
  // centre but still on the prize drawn.
  const int jitter = engine::Random::Range(-10, 10);
  const int turns = engine::Random::Range(12, 18);
  const engine::Ease ease = kOutEases[engine::Random::Range(0, static_cast<int>(std::size(kOutEases)))];
  const CasinoRewardConfig& won = table[static_cast<std::size_t>(prize)];

  // The cost, the prize and the mission count reach the disk together.
  DataManager& data = DataManager::I();
  GameSaveData& save = data.saveData;
  switch (cost) {
    case SpinCost::Free:
      save.lastFreeCasino = DateTimeHelper::GetTimeNow();
      break;
    case SpinCost::Ruma:
      // FreeSpin and BuySpin have checked the balance before asking for a paid spin; this step
      // does not refuse one.
      save.set_ruma(SaturatingSub(save.ruma(), kRumaSpinPrice));
      break;
    case SpinCost::Diamond:
      save.set_diamond(SaturatingSub(save.diamond(), kDiamondSpinPrice));
      break;
    case SpinCost::None:
      break;
  }
  // Remembers what is booked now, so that GetCasinoReward adds only the difference.
  PaidPrize paid{won.type, won.amount};
  switch (static_cast<CasinoRewardType>(won.type)) {
    case CasinoRewardType::RUMAE:
      save.set_ruma(SaturatingAdd(save.ruma(), won.amount));
      break;
    case CasinoRewardType::DIAMOND:
      save.set_diamond(SaturatingAdd(save.diamond(), won.amount));
      break;
    case CasinoRewardType::FIGHTER:
      if (const ConfigFighterRecord* hero = HeroRecord(); hero && !data.IsUnlockCharacter(hero->name)) {
        // Written straight into the save data, so the unlock goes out with the one save below.
        // GetCasinoReward later finds the fighter unlocked and does not unlock it twice.
        save.UnlockNewCharacter(hero->name);
      }
      break;
    default:
      paid.paid = 0;
      break;
  }
  // Counts each spin that gets this far, whatever it cost.
  DailyTaskData& mission = data.GetDailyMission(kVideoAdsMission);
  mission.number = SaturatingAdd(mission.number, 1);
  data.SaveGameData();
  // Set before the callers refresh the labels; otherwise the new balance would give the prize away
  // while the wheel still turns.
  paidAhead_ = paid;

  if (RotateObject) {
    engine::Transform& wheel = RotateObject->transform();
    // Start from the rest angle within one turn, so every spin turns its full count.
    wheel.localRotationZ = std::fmod(wheel.localRotationZ, 360.0f);
    // The payout starts only when the turn completes. Type and amount are copied into the
    // callback, because the table they come from can be replaced before it runs.
    engine::TransformTweens::RotateZ(wheel, CasinoSpinAngle(prize, jitter, turns), kSpinSeconds)
        .SetEase(ease)
        .OnComplete([view = self<CasinoView>(), type = won.type, amount = won.amount] {
          if (CasinoView* casino = view.get()) casino->StartCoroutine(casino->CRGetReward(type, amount));
        });
  } else {
    // With no wheel object there is nothing to wait for, but the claim still has to run to release
    // the buttons.
    StartCoroutine(CRGetReward(won.type, won.amount));
  }
}

engine::Routine CasinoView::CRGetReward(int type, int amount) {
  co_await engine::WaitForSeconds(kClaimDelaySeconds);
  // A fighter cannot be doubled. The other prizes are also paid at once when the limit of reward
  // videos is reached or no video is ready.
  if (type == static_cast<int>(CasinoRewardType::FIGHTER) ||
      DataManager::I().saveData.rewardVideoView >= GameConfig::MAX_VIEW_ADS_REWARD || !VideoReady()) {
    GetCasinoReward(type, amount);
    co_return;
  }
  auto params = std::make_shared<MessageWithOptionDialogParams>();
  params->msg = "Watch ads to x2 your reward (" + std::to_string(amount * 2) + " " +
                (type == static_cast<int>(CasinoRewardType::DIAMOND) ? "Diamond" : "Ruma") + ")!!";
  params->option = "Watch";
  params->defaultOption = "Claim";
  const auto view = self<CasinoView>();
  // Declining still has to claim the prize, as only GetCasinoReward ends the spin.
  params->OnBackButton = [view, type, amount] {
    if (CasinoView* casino = view.get()) casino->GetCasinoReward(type, amount);
  };
  params->OnOptionButton = [view, type, amount] {
    CasinoView* casino = view.get();
    if (casino == nullptr) return;
    casino->num = 1;
    if (!VideoReady()) {
      casino->GetCasinoReward(type, amount);
      return;
    }
    // The video's callbacks carry no prize, so type, amount and factor are stored here for the
    // reward handler.
    casino->amount1 = amount;
    casino->num = 2;
    casino->type1 = type;
    casino->ShowVideo(2);
  };
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

void CasinoView::ShowVideo(int pending) {
  // Must be set before the video is shown, since both outcomes look at it to decide what to do.
  indexads = pending;
  const auto view = self<CasinoView>();
  RewardedVideo::Offer offer;
  offer.grant = [view] {
    if (CasinoView* casino = view.get()) casino->RewardedAdCompletedHandler();
  };
  offer.restore = [view, pending] {
    if (CasinoView* casino = view.get()) casino->OnVideoUnpaid(pending);
  };
  offer.tellWhenUnavailable = false;
  // A video that cannot start is treated like one left unwatched, so the spin never hangs; the
  // offer itself shows no message.
  if (!RewardedVideo::I().Show(std::move(offer))) OnVideoUnpaid(pending);
}

void CasinoView::OnVideoUnpaid(int pending) {
  // Once the reward has been granted, or this has already run, indexads is 0 and a late or second
  // call changes nothing.
  if (indexads != pending) return;
  // Nothing more is granted for this video, and the wheel is free again.
  indexads = 0;
  if (pending == 2) {
    // The single prize was won before the video, so it is claimed undoubled. An unwatched spin
    // video has won nothing and only frees the wheel.
    GetCasinoReward(type1, amount1);
  } else {
    mIsSpinning = false;
    UpdateUI();
  }
}

void CasinoView::RewardedAdCompletedHandler() {
  if (indexads == 2) {
    indexads = 0;
    DataManager::I().ViewRewaredAds();
    // For 25 diamonds num is 2, so 50 is claimed.
    GetCasinoReward(type1, num * amount1);
  } else if (indexads == 1) {
    indexads = 0;
    DataManager::I().ViewRewaredAds();
    // The video was the price, so nothing is charged. mIsSpinning has been true since the video
    // was accepted and stays so for the turn.
    RequestSpin(SpinCost::None);
    UpdateUI();
  }
}

void CasinoView::GetCasinoReward(int type, int amount) {
  DataManager& data = DataManager::I();
  // Counts the advance only if it is of the claimed type. For a doubled 25 diamonds, 50 - 25 = 25
  // are added now; undoubled, the difference is 0 and nothing is added.
  const int paid = paidAhead_ && paidAhead_->type == type ? paidAhead_->paid : 0;
  // Cleared before the labels are refreshed, so the full balance appears together with the
  // message.
  paidAhead_.reset();
  std::string message;
  switch (static_cast<CasinoRewardType>(type)) {
    case CasinoRewardType::FIGHTER: {
      const ConfigFighterRecord* hero = HeroRecord();
      // The name is kept before the offered fighter is reset, since HeroRecord would no longer
      // find it.
      const std::string name = hero ? hero->name : "";
      if (hero && !data.IsUnlockCharacter(name)) data.UnlockNewCharacter(CurrencyType::RUMAE, 0, name);
      message = CasinoPrizeMessage(CasinoRewardType::FIGHTER, amount, name);
      // Index and table are cleared together: TryGenerateRewards leaves an existing table alone,
      // and the fighter just won must not be offered again. Setup then repaints the sectors.
      mHeroReward() = -1;
      sConfigReward().reset();
      TryGenerateRewards();
      Setup(nullptr);
      break;
    }
    case CasinoRewardType::DIAMOND:
      if (amount > paid) {
        data.AddDiamond(amount - paid);
      } else {
        data.SaveGameData();  // a doubling video's count, when one was watched
      }
      message = CasinoPrizeMessage(CasinoRewardType::DIAMOND, amount, "");
      break;
    default:
      if (amount > paid) {
        data.AddRuma(amount - paid);
      } else {
        data.SaveGameData();
      }
      message = CasinoPrizeMessage(CasinoRewardType::RUMAE, amount, "");
      break;
  }
  ShowMessage(message);
  // The common end of a claim, whatever was won; the refresh after it makes the buttons usable
  // again.
  mIsSpinning = false;
  UpdateUI();
}

}  // namespace fighter
