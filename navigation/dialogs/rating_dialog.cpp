/*
 * Carries out the two answers to the rating request. Yes closes the dialog, tracks the event,
 * changes and saves the data, and opens the store page last. No just closes and leaves
 * ratingCounter as it was.
 */
#include "navigation/dialogs/rating_dialog.h"

#include "ads/utils/zarvo_utils.h"
#include "engine/platform/app_settings.h"
#include "engine/platform/open_url.h"
#include "foundation/framework/tracking_manager.h"
#include "foundation/save/data_manager.h"
#include "navigation/dialogs/dialog_manager.h"

namespace fighter {

void RatingDialog::Setup(DialogParamsPtr /*dialogParams*/) {}

std::string RatingDialog::StorePageUrl() {
  // The package name is appended as it is, so a configured address has to end where the name
  // belongs, as "id=" does here.
  return engine::AppSettings::GetString("rating_dialog", "store_url",
                                        "https://play.google.com/store/apps/details?id=") +
         ZarvoUtils::PackageName();
}

void RatingDialog::OnYes() {
  PlayDialogClick();
  DialogManager::Hide();
  TrackingManager::I().TrackEvent("RATING");
  DataManager& data = DataManager::I();
  data.saveData.ratingCounter = kNoMoreRequests;
  data.AddDiamond(kRewardDiamonds);
  // One save covers both the counter and the diamonds, and it comes before the player is sent out
  // of the game.
  data.SaveGameData();
  engine::UrlOpener::Open(StorePageUrl());
}

void RatingDialog::OnNo() {
  PlayDialogClick();
  DialogManager::Hide();
}

}  // namespace fighter
