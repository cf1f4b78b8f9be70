/*
 * Switches the parts of one card on and off and writes their captions, leaving the choice of what
 * to show to the caller. ShowParts sets the three holders, with SetUnlocked as its two-state form,
 * while SetPrice handles the icons and the two amount labels separately. Parts that are not set
 * are skipped, so a template may leave some out.
 */
#include "menus/shop/shop_item.h"

#include "engine/core/transform.h"
#include "foundation/config/currency_type.h"

namespace fighter {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// For a component the whole game object is switched, not just the component on it.
template <class C>
void Show(const engine::Ref<C>& component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

// The first text on `holder` or below it.
engine::Text* CaptionOf(const engine::Ref<engine::GameObject>& holder) {
  return holder ? holder->GetComponentInChildren<engine::Text>(true).get() : nullptr;
}

}  // namespace

void ShopItem::SetUnlocked(bool isUnlocked) { ShowParts(!isUnlocked, isUnlocked, !isUnlocked); }

void ShopItem::ShowParts(bool unlockButton, bool unlockedMark, bool storeCaption) {
  Show(BTN_UNLOCK, unlockButton);
  Show(OBJ_UNLOCKED, unlockedMark);
  Show(OBJ_GOTOSTORE, storeCaption);
}

void ShopItem::SetPrice(int type, int amount, int currentAmong) {
  const auto currency = static_cast<CurrencyType>(type);
  Show(IMG_RUMAE, currency == CurrencyType::RUMAE);
  Show(IMG_DIAMOND, currency == CurrencyType::DIAMOND);
  const bool videos = currency == CurrencyType::DIRECT_ADS || currency == CurrencyType::ADS;
  // The price and the video label exclude each other, so a card never shows both.
  Show(LBL_PRICE, !videos);
  Show(VIEWADS, videos);
  if (currency == CurrencyType::DIRECT_ADS) {
    if (VIEWADS)
      VIEWADS->text = "View " + std::to_string(currentAmong) + "/" + std::to_string(amount) + " Ads\nto unlock";
  } else if (currency == CurrencyType::ADS) {
    // currentAmong plays no part for ADS, which names only the total needed.
    if (VIEWADS) VIEWADS->text = "View total " + std::to_string(amount) + " Ads\nto unlock";
  } else if (LBL_PRICE) {
    // A type that is neither RUMAE nor DIAMOND nor a video type gets the figure with both icons
    // hidden.
    LBL_PRICE->text = "x" + std::to_string(amount);
  }
}

void ShopItem::SetUnlockedCaption(const std::string& caption) {
  if (engine::Text* text = CaptionOf(OBJ_UNLOCKED)) text->text = caption;
}

void ShopItem::SetStoreCaption(const std::string& caption) {
  if (engine::Text* text = CaptionOf(OBJ_GOTOSTORE)) text->text = caption;
}

}  // namespace fighter
