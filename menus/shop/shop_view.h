#pragma once
// The fighter shop: a card for every fighter of the fighter table that is
// not free from the start, in table order, made once per view (the pooled
// view keeps them) and brought up to date on every walk-in.
//
// Each card follows the first rule that fits (shop_card_rule.h). Paying
// fighters ask yes/no and then UnlocFighter; a fighter unlocked by the total
// of watched videos opens the progress dialog; a fighter unlocked by its own
// videos shows one rewarded video per tap (the day's video cap does not
// apply) and counts it when the reward report comes, whatever its flag says.
// Fighters whose videos are already counted unlock while the cards are built.
//
//   back       the fade cover, then the main menu with an empty back stack
//   exchange   the fade cover, then the currency exchange

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "menus/shop/shop_item.h"
#include "navigation/views/view.h"

namespace fighter {

struct ConfigFighterRecord;

class ShopView : public View {
 public:
  using CardTemplate = std::function<engine::Ref<engine::GameObject>(engine::Transform* parent)>;

  // ---- set on the template
  engine::Ref<engine::Text> rumae;
  engine::Ref<engine::Text> diamond;
  engine::Ref<engine::GameObject> itemListRoot;
  CardTemplate shopItem;
  int gridColumns = 6;                       ///< cards a row
  engine::Vector2 gridCell{205.0f, 262.0f};  ///< one card's place, reference units

  // ---- state
  std::optional<std::vector<engine::Ref<ShopItem>>> shopItemList;
  int indexads = 0;  ///< 1 while a per-fighter video is pending
  std::string fighterName1;
  int fighterIndex1 = -1;
  int price1 = 0;

  // ---- view
  void Setup(ViewParamsPtr viewParams) override;
  bool PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;
  void Refresh() override;

  // ---- own
  /// Makes the cards, once.
  void InitShopItem();
  /// Pays for and unlocks the fighter at `fighterIndex`, or says there is not enough.
  void UnlocFighter(int fighterIndex);
  /// The pending per-fighter video's reward report arrived.
  void RewardedAdCompletedHandler();

  // ---- buttons
  void OnBack();
  void OnExchange();

 private:
  void ShowCurrencies();
  void BuildCard(const ConfigFighterRecord& record, int index);
  void AskToBuy(int index);
  void WatchForFighter(int index);
};

/// Shows `message` in the message dialog.
void ShowShopMessage(const std::string& message);

}  // namespace fighter
