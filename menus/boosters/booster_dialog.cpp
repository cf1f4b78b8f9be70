/*
 * Lets the player switch on boosters before a fight and refill an empty stock by watching a video.
 * A tap goes to AdsBoost, which either marks the booster in mUsed or opens the video offer; the
 * stock itself is only charged in OnNext. The pending video is remembered in indexbosster and
 * indexads until the reward handler or the restore callback clears it.
 */
#include "menus/boosters/booster_dialog.h"

#include <memory>
#include <string>

#include "foundation/audio/audio_manager.h"
#include "foundation/boot/game_config.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"
#include "menus/common/rewarded_video.h"
#include "navigation/dialogs/dialog_manager.h"

namespace fighter {
namespace {

// AdsBoost has already refused indexes outside 0 to 2, so the default case means booster 2, KI.
std::string OfferText(int boostType) {
  const std::string times = std::to_string(GameConfig::BOOST_BONUS_TIME);
  switch (boostType) {
    case 0:
      return "Watch ads to boost 30% DMG for " + times + " matchs!!";
    case 1:
      return "Watch ads to boost 50% HP for " + times + " matchs!!";
    default:
      return "Watch ads to have FULL KI for " + times + " matchs!!";
  }
}

}  // namespace

// Hands out a reference into the save data, so callers change the stock in place; the change
// reaches the disk only with SaveGameData.
int& BoosterDialog::Stock(int index) {
  GameSaveData& save = DataManager::I().saveData;
  switch (index) {
    case 0:
      return save.boostPower;
    case 1:
      return save.boostHp;
    default:
      return save.boostKi;
  }
}

void BoosterDialog::Setup(DialogParamsPtr dialogParams) {
  BaseDialog::Setup(std::move(dialogParams));
  // Choices from an earlier opening are dropped; they cost nothing, as stock is taken only in
  // OnNext.
  mUsed.fill(false);
  UpdateUI();
}

void BoosterDialog::UpdateUI() {
  for (int i = 0; i < kBoosterCount; ++i) {
    if (engine::Text* text = BoosterRemainText[static_cast<std::size_t>(i)].get()) {
      text->text = "Remain: " + std::to_string(Stock(i));
    }
  }
  // This list is a vector and may hold more or fewer texts than there are boosters, so its own
  // size bounds the loop and mUsed is read only for valid indexes.
  for (int i = 0; i < static_cast<int>(BoosterUseText.size()); ++i) {
    engine::Text* text = BoosterUseText[static_cast<std::size_t>(i)].get();
    if (text == nullptr) continue;
    const bool used = i < kBoosterCount && mUsed[static_cast<std::size_t>(i)];
    if (used) {
      text->text = "USED";
    } else {
      text->text = Stock(i) <= 0 ? "WATCH ADS\nFor Free Booster" : "USE";
    }
  }
}

void BoosterDialog::AdsBoost(int boostType) {
  if (boostType < 0 || boostType >= kBoosterCount) return;
  if (mUsed[static_cast<std::size_t>(boostType)]) return;
  if (Stock(boostType) > 0) {
    mUsed[static_cast<std::size_t>(boostType)] = true;
    UpdateUI();
    return;
  }
  auto params = std::make_shared<MessageWithOptionDialogParams>();
  params->msg = OfferText(boostType);
  params->option = "Watch";
  params->defaultOption = "No";
  // The callbacks can run after the dialog is gone, so they hold a reference and test it each time
  // instead of capturing this.
  const engine::Ref<BoosterDialog> self = this->self<BoosterDialog>();
  params->OnOptionButton = [self, boostType] {
    BoosterDialog* dialog = self.get();
    if (dialog == nullptr) return;
    if (!RewardedVideo::CanOffer(RewardedVideo::Cap::Daily)) {
      RewardedVideo::TellNotAvailable();
      return;
    }
    // The reward handler takes no arguments, so the booster and the pending mark must be stored
    // before the video is shown.
    dialog->indexbosster = boostType;
    dialog->indexads = 1;
    RewardedVideo::Offer offer;
    offer.grant = [self] {
      if (BoosterDialog* d = self.get()) d->RewardedAdCompletedHandler();
    };
    offer.restore = [self] {
      if (BoosterDialog* d = self.get()) {
        d->indexads = 0;  // unwatched: the offer stands again on the booster's button
        d->UpdateUI();
      }
    };
    (void)RewardedVideo::I().Show(std::move(offer));
  };
  DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
}

void BoosterDialog::RewardedAdCompletedHandler() {
  // Works once per pending video: a repeated call, or one after restore, finds 0 and adds nothing.
  if (indexads != 1) return;
  indexads = 0;
  Stock(indexbosster) += GameConfig::BOOST_BONUS_TIME;
  DataManager& data = DataManager::I();
  data.ViewRewaredAds();
  data.SaveGameData();
  UpdateUI();
}

void BoosterDialog::OnNext() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  GameManager& match = GameManager::I();
  // Cleared first, so a booster from the previous fight cannot carry over, not even into training.
  match.BoostPower = match.BoostHp = match.BoostKi = false;
  if (match.gameMode != GameMode::TRANING) {
    // The order must match Stock's indexes, since the same i picks the stock and the flag.
    bool* flags[kBoosterCount] = {&match.BoostPower, &match.BoostHp, &match.BoostKi};
    bool taken = false;
    for (int i = 0; i < kBoosterCount; ++i) {
      if (!mUsed[static_cast<std::size_t>(i)] || Stock(i) <= 0) continue;
      Stock(i) -= 1;
      *flags[i] = true;
      taken = true;
    }
    if (taken) DataManager::I().SaveGameData();
  }
  // Comes after the flags are set and the stock is saved, so the fight starts from settled values.
  match.OnPlay();
  DialogManager::Hide();
}

void BoosterDialog::OnBack() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  DialogManager::Hide();
}

}  // namespace fighter
