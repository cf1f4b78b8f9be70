/*
 * Builds one card per priced fighter and keeps the cards in step with the save data. Setup makes
 * them once; after that Refresh and UnlocFighter only change what they show. Cards and click
 * handlers refer to a fighter by its table index, which RecordAt checks at each use. Purchases,
 * finished videos and unlocks already earned all end in UnlocFighter. A pending video is described
 * by indexads, fighterName1, fighterIndex1 and price1, so the view tracks one at a time.
 */
#include "menus/shop/shop_view.h"

#include <memory>

#include "battle/hud/ui2d_manager.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/save/data_manager.h"
#include "menus/common/cover_switch.h"
#include "menus/common/rewarded_video.h"
#include "menus/shop/shop_card_rule.h"
#include "navigation/dialogs/achievement_dialog.h"
#include "navigation/dialogs/dialog_manager.h"
#include "navigation/views/view_manager.h"

namespace fighter {
namespace {

constexpr const char* kSkeletonPath = "Skeletons/humanoid";

// Gives null for a missing table or an index outside it, including the -1 a card starts with. The
// negative test comes before the cast to size_t, which would turn -1 into a huge index.
const ConfigFighterRecord* RecordAt(int index) {
  const auto& table = ConfigDataManager::configFighter;
  if (!table || index < 0 || index >= static_cast<int>(table->records.size())) return nullptr;
  return &table->records[static_cast<std::size_t>(index)];
}

}  // namespace

void ShowShopMessage(const std::string& message) {
  DialogManager::Show(DialogIndex::MessageDialog, std::make_shared<MessageDialogParams>(message));
}

void ShopView::Setup(ViewParamsPtr viewParams) {
  View::Setup(std::move(viewParams));
  ShowCurrencies();
  InitShopItem();
}

bool ShopView::PreWalkIn() {
  UI2DManager::I().ShowUI(UI2D::SHOP);
  Refresh();
  return View::PreWalkIn();
}

void ShopView::WalkedIn() {
  AudioManager::I().PlayMusic(MusicIndex::ARCADE);
  EndCover();
}

void ShopView::WalkedOut() { AudioManager::I().StopMusic(); }

void ShopView::ShowCurrencies() {
  if (rumae) rumae->text = std::to_string(DataManager::I().ruma());
  if (diamond) diamond->text = std::to_string(DataManager::I().diamond());
}

void ShopView::InitShopItem() {
  // The optional tells "not built yet" from "built but empty"; a list that exists is not built
  // again.
  if (shopItemList) return;
  shopItemList.emplace();
  const auto& table = ConfigDataManager::configFighter;
  if (!table) return;
  for (std::size_t i = 0; i < table->records.size(); ++i) {
    const ConfigFighterRecord& record = table->records[i];
    if (HasShopCard(record)) BuildCard(record, static_cast<int>(i));
  }
}

void ShopView::BuildCard(const ConfigFighterRecord& record, int index) {
  if (!shopItem || !itemListRoot) return;
  auto object = shopItem(&itemListRoot->transform());
  if (!object) return;
  object->transform().localScale = {1.0f, 1.0f, 1.0f};
  // Counts the cards made so far, not table rows, so fighters without a card leave no gap in the
  // grid.
  const int slot = static_cast<int>(shopItemList->size());
  if (auto rect = object->GetComponent<engine::RectTransform>()) {
    // A column count of 0 or less is taken as 1, which keeps the division and remainder below
    // defined.
    const int columns = gridColumns > 0 ? gridColumns : 1;
    rect->anchorMin = rect->anchorMax = {0.0f, 1.0f};
    rect->pivot = {0.0f, 1.0f};
    const int column = slot % columns;
    const int row = slot / columns;
    // With 6 columns and cells of 205 by 262, slot 8 is column 2, row 1, placed at (410, -262). y
    // is negative because the anchor is the top left corner and rows run downwards.
    rect->anchoredPosition = {static_cast<float>(column) * gridCell.x, -static_cast<float>(row) * gridCell.y};
  }
  auto card = object->GetComponent<ShopItem>();
  if (!card) return;

  if (engine::anim::SkeletonGraphic* figure = card->IMG_FIGHTER.get()) {
    if (figure->Load(kSkeletonPath, record.skin_name)) {
      figure->skeleton().SetSlotsToSetupPose();
      figure->state().SetAnimation("idle_" + std::to_string(engine::Random::Range(1, 4)) + "_1", true);
    }
  }
  card->fighterIndex = index;
  if (card->LBL_NAME) card->LBL_NAME->text = record.name;

  // Every unlock button has one handler: the one of its rule.
  if (card->BTN_UNLOCK) card->BTN_UNLOCK->onClick.Clear();
  const int price = ShopPrice(record);
  DataManager& data = DataManager::I();
  switch (ChooseShopCardRule(record, data.IsUnlockCharacter(record.name))) {
    case ShopCardRule::Unlocked:
      card->SetUnlocked(true);
      break;
    case ShopCardRule::NoelGift:
      card->ShowParts(false, false, true);
      card->SetStoreCaption("NOEL GIFT");
      break;
    case ShopCardRule::NotSold:
      card->ShowParts(false, false, false);
      break;
    case ShopCardRule::TotalAds:
      card->ShowParts(true, false, false);
      if (card->BTN_UNLOCK) {
        card->BTN_UNLOCK->onClick.Add([price] {
          DialogManager::Show(DialogIndex::AchievementDialog, std::make_shared<AchievementDialogParams>(price));
        });
      }
      card->SetPrice(static_cast<int>(CurrencyType::ADS), price, 0);
      break;
    case ShopCardRule::DirectAds:
      card->ShowParts(true, false, false);
      // Captures the index, not the record, so the table is looked up afresh at the tap.
      if (card->BTN_UNLOCK) card->BTN_UNLOCK->onClick.Add([this, index] { WatchForFighter(index); });
      card->SetPrice(static_cast<int>(CurrencyType::DIRECT_ADS), price, FighterAdsWatched(data.saveData, record.name));
      break;
    case ShopCardRule::ComingSoon:
      card->ShowParts(false, true, false);
      card->SetUnlockedCaption("COMMING SOON!");
      break;
    case ShopCardRule::Buy:
      card->ShowParts(true, false, false);
      card->SetPrice(static_cast<int>(record.price_type), price, 0);
      if (card->BTN_UNLOCK) card->BTN_UNLOCK->onClick.Add([this, index] { AskToBuy(index); });
      break;
  }
  // Has to come before the unlocks below: UnlocFighter finds the card by walking this list, and a
  // card not yet in it would keep its button.
  shopItemList->push_back(card);

  // Videos counted before the shop first opened pay at once.
  const ShopCardRule rule = ChooseShopCardRule(record, data.IsUnlockCharacter(record.name));
  // An owned fighter has the rule Unlocked here, so neither line runs for it and no message
  // appears. For a DirectAds price of 5, a counter of 5 unlocks now and 4 does not.
  if (rule == ShopCardRule::TotalAds && data.saveData.totalAdsWatched >= price) UnlocFighter(index);
  if (rule == ShopCardRule::DirectAds && FighterAdsWatched(data.saveData, record.name) >= price) UnlocFighter(index);
}

// Asks first and leaves the balance check to UnlocFighter, so the money is compared when yes is
// pressed, not when the question opens.
void ShopView::AskToBuy(int index) {
  const ConfigFighterRecord* record = RecordAt(index);
  if (record == nullptr) return;
  AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
  auto params = std::make_shared<YesNoDialogParams>();
  params->msg = "Are you sure you want to buy " + record->name + "?";
  params->OnYesOption = [this, index] { UnlocFighter(index); };
  DialogManager::Show(DialogIndex::YesNoDialog, params);
}

void ShopView::WatchForFighter(int index) {
  const ConfigFighterRecord* record = RecordAt(index);
  if (record == nullptr) return;
  // The shop's fighter videos do not look at the day's cap.
  if (!RewardedVideo::CanOffer(RewardedVideo::Cap::None)) {
    RewardedVideo::TellNotAvailable();
    return;
  }
  // These fields are filled before Show because the reward handler takes the fighter and the price
  // from them alone.
  fighterName1 = record->name;
  indexads = 1;
  fighterIndex1 = index;
  price1 = ShopPrice(*record);
  const auto view = self<ShopView>();
  RewardedVideo::Offer offer;
  offer.cap = RewardedVideo::Cap::None;
  // Each callback checks the view reference and does nothing when it is null.
  offer.grant = [view] {
    if (ShopView* shop = view.get()) shop->RewardedAdCompletedHandler();
  };
  offer.restore = [view] {
    if (ShopView* shop = view.get()) shop->indexads = 0;
  };
  // When Show returns false the pending mark is cleared, so RewardedAdCompletedHandler would
  // ignore a report.
  if (!RewardedVideo::I().Show(std::move(offer))) indexads = 0;
}

void ShopView::RewardedAdCompletedHandler() {
  // Only a pending video counts. The mark is cleared before the counter moves, so a repeated
  // report for the same video adds nothing.
  if (indexads != 1) return;
  indexads = 0;
  DataManager& data = DataManager::I();
  if (int* counter = FighterAdsCounter(data.saveData, fighterName1)) {
    ++*counter;
    // With a price of 5, a counter going from 4 to 5 unlocks the fighter, and one going from 3 to
    // 4 only adds progress.
    if (*counter >= price1) UnlocFighter(fighterIndex1);
  }
  // Saved whether or not the price was reached, so partial progress such as 3 of 5 is written too.
  data.SaveGameData();
  data.ViewRewaredAds();
  Refresh();
}

void ShopView::UnlocFighter(int fighterIndex) {
  const ConfigFighterRecord* record = RecordAt(fighterIndex);
  if (record == nullptr) return;
  DataManager& data = DataManager::I();
  const int price = ShopPrice(*record);
  const CurrencyType type = record->price_type;
  // Only RUMAE and DIAMOND are checked against a balance. The two video types pass as they are, so
  // callers must compare the video count with the price first, as BuildCard and
  // RewardedAdCompletedHandler do. Every other type ends in the refusal message.
  const bool goesAhead = (type == CurrencyType::RUMAE && data.ruma() >= price) ||
                         (type == CurrencyType::DIAMOND && data.diamond() >= price) || type == CurrencyType::ADS ||
                         type == CurrencyType::DIRECT_ADS;
  if (!goesAhead) {
    ShowShopMessage("You don't have enough resources to unlock!!");
    return;
  }
  data.UnlockNewCharacter(type, price, record->name);
  ShowCurrencies();
  if (shopItemList) {
    for (const auto& card : *shopItemList) {
      // Matched by fighterIndex, since a card's place in the list can differ from its table row.
      if (card && card->fighterIndex == fighterIndex) card->SetUnlocked(true);
    }
  }
  ShowShopMessage("You have unlocked a new warrior!!");
}

void ShopView::Refresh() {
  ShowCurrencies();
  if (!shopItemList) return;
  DataManager& data = DataManager::I();
  for (const auto& card : *shopItemList) {
    const ConfigFighterRecord* record = card ? RecordAt(card->fighterIndex) : nullptr;
    if (record == nullptr) continue;
    // Ownership is tested first, so an unlocked video fighter gets the mark and not a new count.
    // Cards that match no branch keep what BuildCard gave them, as their price does not depend on
    // progress.
    if (data.IsUnlockCharacter(record->name)) {
      card->SetUnlocked(true);
    } else if (record->price_type == CurrencyType::ADS) {
      card->SetPrice(static_cast<int>(CurrencyType::ADS), ShopPrice(*record), 0);
    } else if (record->price_type == CurrencyType::DIRECT_ADS) {
      card->SetPrice(static_cast<int>(CurrencyType::DIRECT_ADS), ShopPrice(*record),
                     FighterAdsWatched(data.saveData, record->name));
    }
  }
}

void ShopView::OnBack() {
  AudioManager::I().PlaySound(MenuSoundIndex::BACK);
  BehindCover([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr); });
}

void ShopView::OnExchange() {
  AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
  BehindCover([] { ViewManager::SwitchView(ViewIndex::ExchangeView); });
}

}  // namespace fighter
