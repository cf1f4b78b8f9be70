/*
 * Trades diamonds for ruma. Both buttons pass a fixed price and reward to OnBuyRumaResult, which
 * checks the balance, changes both amounts in the save data, saves, and then shows what was paid.
 * The view keeps no copy of the balances: Refresh reads them from DataManager whenever the labels
 * are written.
 */
#include "menus/shop/exchange_view.h"

#include <memory>

#include "analytics/google_analytics.h"
#include "battle/hud/ui2d_manager.h"
#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/save/data_manager.h"
#include "foundation/save/saturating_int.h"
#include "menus/common/cover_switch.h"
#include "menus/shop/buy_ruma_dialog.h"
#include "menus/shop/shop_view.h"
#include "navigation/dialogs/dialog_manager.h"
#include "navigation/views/view_manager.h"

namespace fighter {

void ExchangeView::Setup(ViewParamsPtr viewParams) {
  View::Setup(std::move(viewParams));
  Refresh();
}

bool ExchangeView::PreWalkIn() {
  UI2DManager::I().ShowUI(UI2D::SHOP);
  return View::PreWalkIn();
}

void ExchangeView::WalkedIn() {
  Refresh();
  AudioManager::I().PlayMusic(MusicIndex::ARCADE);
  EndCover();
}

void ExchangeView::WalkedOut() { AudioManager::I().StopMusic(); }

void ExchangeView::Refresh() {
  const std::string ruma = std::to_string(DataManager::I().ruma());
  const std::string diamonds = std::to_string(DataManager::I().diamond());
  if (LBL_RUMAE) LBL_RUMAE->text = ruma;
  if (LBL_DIAMOND) LBL_DIAMOND->text = diamonds;
  engine::Log::Error(ruma + " reshres " + diamonds);
}

void ExchangeView::OnBuyRuma0() { OnBuyRumaResult(kSmallDiamonds, kSmallRuma); }

void ExchangeView::OnBuyRumae1() { OnBuyRumaResult(kLargeDiamonds, kLargeRuma); }

void ExchangeView::OnBuyRumaResult(int diamondPrice, int rumaeReward) {
  DataManager& data = DataManager::I();
  // An exact balance is enough: 40 diamonds buy the small pack and leave 0, while 39 are refused
  // with nothing changed or saved.
  const bool enough = data.diamond() >= diamondPrice;
  // Logged before the early return, so a refused exchange is reported too.
  GoogleAnalytics::LogEvent(std::string("OnBuyRumaResult ") + (enough ? "success" : "failed"));
  if (!enough) {
    ShowShopMessage("You don't have enough resources to buy!!");
    return;
  }
  // Both amounts change before the one save.
  data.saveData.set_diamond(SaturatingSub(data.diamond(), diamondPrice));
  // A plain signed sum past the int range would be undefined; the saturating one stops at the
  // limit instead.
  data.saveData.set_ruma(SaturatingAdd(data.ruma(), rumaeReward));
  data.SaveGameData();
  ViewManager::RefreshView();
  DialogManager::Show(DialogIndex::BuyRumaDialog, std::make_shared<BuyRumaDialogParams>(rumaeReward));
}

void ExchangeView::OnBack() {
  AudioManager::I().PlaySound(MenuSoundIndex::BACK);
  BehindCover([] { ViewManager::SwitchPrevious(nullptr, nullptr); });
}

}  // namespace fighter
