/*
 * Builds two amount pills in a corner of the parent and keeps their texts level with the saved
 * currencies. BuildCurrencyCorner creates the objects and hands the two texts to the component;
 * from then on Update compares the save with the last amounts drawn and calls Show only on a
 * difference.
 */
#include "menus/common/currency_corner.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builder.h"
#include "foundation/save/data_manager.h"
#include "menus/common/screen_parts.h"

namespace fighter {

void CurrencyCorner::Show() {
  const DataManager& data = DataManager::I();
  // Recorded even while a text is missing, so Update alone will not redraw an unchanged amount
  // once the text is set.
  shownRuma_ = data.ruma();
  shownDiamond_ = data.diamond();
  if (engine::Text* text = rumaText.get()) text->text = std::to_string(shownRuma_);
  if (engine::Text* text = diamondText.get()) text->text = std::to_string(shownDiamond_);
}

void CurrencyCorner::Update() {
  const DataManager& data = DataManager::I();
  if (data.ruma() != shownRuma_ || data.diamond() != shownDiamond_) Show();
}

namespace {

namespace ui = engine::ui;

// One pill: a coin (a disc picture tinted) and the amount beside it.
engine::Ref<engine::Text> BuildAmount(engine::Transform* parent, const char* name, float x, engine::Color coin) {
  // Positions are centres: x = 98 is half the 196 width, which puts the first pill's left edge at
  // 0.
  auto pill = ui::CreateRect(std::string(name) + "Pill", parent, {0.0f, 0.5f}, {196.0f, 52.0f}, {x, 0.0f});
  ui::AddImage(*pill, screen::kPanelDark);
  auto icon =
      ui::CreateRect(std::string(name) + "Icon", &pill->transform(), {0.0f, 0.5f}, {40.0f, 40.0f}, {26.0f, 0.0f});
  ui::AddImage(*icon, coin, std::string(screen::kDiscSprite));
  auto amount = ui::CreateRect(name, &pill->transform(), {0.0f, 0.5f}, {140.0f, 52.0f}, {118.0f, 0.0f});
  auto text = ui::AddText(*amount, "0", 30, screen::kTextLight);
  text->alignment = engine::TextAnchor::MiddleLeft;
  return text;
}

}  // namespace

engine::Ref<CurrencyCorner> BuildCurrencyCorner(engine::Transform* parent) {
  auto corner = ui::CreateRect("Currencies", parent, {1.0f, 1.0f}, {420.0f, 56.0f}, {-230.0f, -44.0f});
  auto component = corner->AddComponent<CurrencyCorner>();
  component->rumaText = BuildAmount(&corner->transform(), "RumaAmount", 0.0f + 98.0f, screen::kRumaGold);
  component->diamondText = BuildAmount(&corner->transform(), "DiamondAmount", 212.0f + 98.0f, screen::kDiamondBlue);
  // Needed after the texts are set: a Show run by OnEnable before that records the amounts but
  // writes nothing, leaving the placeholder "0".
  component->Show();
  return component;
}

}  // namespace fighter
