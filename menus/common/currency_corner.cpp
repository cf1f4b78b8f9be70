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

// One pill: the currency's coin and the amount beside it.
engine::Ref<engine::Text> BuildAmount(engine::Transform* parent, const char* name, float x, const char* coin) {
  auto pill = ui::CreateRect(std::string(name) + "Pill", parent, {0.0f, 0.5f}, {150.0f, 50.0f}, {x, 0.0f});
  ui::AddImage(*pill, screen::kPanel)->raycastTarget = false;
  auto icon =
      ui::CreateRect(std::string(name) + "Icon", &pill->transform(), {0.0f, 0.5f}, {38.0f, 38.0f}, {24.0f, 0.0f});
  ui::AddImage(*icon, {1.0f, 1.0f, 1.0f, 1.0f}, coin)->raycastTarget = false;
  auto amount = ui::CreateRect(name, &pill->transform(), {0.0f, 0.5f}, {100.0f, 50.0f}, {96.0f, 0.0f});
  auto text = ui::AddText(*amount, "0", 28, screen::kTextLight);
  text->alignment = engine::TextAnchor::MiddleLeft;
  return text;
}

}  // namespace

engine::Ref<CurrencyCorner> BuildCurrencyCorner(engine::Transform* parent) {
  auto corner = ui::CreateRect("Currencies", parent, {1.0f, 1.0f}, {316.0f, 56.0f}, {-176.0f, -50.0f});
  auto component = corner->AddComponent<CurrencyCorner>();
  component->rumaText = BuildAmount(&corner->transform(), "RumaAmount", 75.0f, "UI/Common/ruma");
  component->diamondText = BuildAmount(&corner->transform(), "DiamondAmount", 241.0f, "UI/Common/diamond");
  component->Show();
  return component;
}

}  // namespace fighter
