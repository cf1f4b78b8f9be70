/*
 * Builds and refreshes the fighter grid and keeps the chosen stage in step with GameManager. Setup
 * makes the cells once, then CheckUnlockData renews their looks and click handlers. A click on an
 * unlocked cell reaches the derived view through the virtual OnChooseFighter, which is expected to
 * call MoveHighlight so that currentIndex follows. The stage buttons write currentMap and
 * GameManager::map together.
 */
#include "menus/setup/fighter_choice_view.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "battle/hud/ui2d_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/config/config_data_manager.h"
#include "foundation/match/game_manager.h"
#include "foundation/save/data_manager.h"
#include "menus/common/cover_switch.h"
#include "navigation/dialogs/dialog_manager.h"
#include "navigation/dialogs/dialog_params.h"
#include "navigation/views/view_manager.h"

namespace fighter {

int FighterChoiceView::FighterCount() {
  const auto& table = ConfigDataManager::configFighter;
  return table ? table->count() : 0;
}

int FighterChoiceView::MapCount() {
  const auto& table = ConfigDataManager::configBattleMap;
  return table ? table->count() : 0;
}

std::string FighterChoiceView::MapName(int index) {
  // MapCount is 0 without a table, so this check also keeps the line below from using a null
  // table.
  if (index < 0 || index >= MapCount()) return {};
  return ConfigDataManager::configBattleMap->records[static_cast<std::size_t>(index)].name;
}

void FighterChoiceView::Setup(ViewParamsPtr viewParams) {
  View::Setup(std::move(viewParams));
  if (LBL_RUMAE) LBL_RUMAE->text = std::to_string(DataManager::I().ruma());
  if (!fighterListBuilt) InitFighterList();
  CheckUnlockData();
}

void FighterChoiceView::InitFighterList() {
  // Set before the checks, so a build that returns early is not tried again on this view instance.
  fighterListBuilt = true;
  const auto& table = ConfigDataManager::configFighter;
  if (!table || characterItem == nullptr || !fighterListContent) return;
  for (const auto& record : table->records) {
    if (record.price_type == CurrencyType::COMMING_SOON) continue;
    auto cell = characterItem(&fighterListContent->transform());
    cell->transform().localScale = {1.0f, 1.0f, 1.0f};
    fighterList.push_back(cell->GetComponent<CharacterItem>());
  }
}

void FighterChoiceView::CheckUnlockData() {
  const auto& table = ConfigDataManager::configFighter;
  const int records = FighterCount();
  for (int i = 0; i < static_cast<int>(fighterList.size()); ++i) {
    CharacterItem* cell = fighterList[static_cast<std::size_t>(i)].get();
    if (cell == nullptr) continue;
    engine::Button* button = cell->BTN_CHOOSE.get();
    // Handlers are added anew on each Setup; without the clear, a second Setup would make one
    // click play its sound and choose twice.
    if (button != nullptr) button->onClick.Clear();
    cell->SetChoosed(false);
    // A cell past the end of the table, as when it has become shorter since the grid was built:
    // the face turns black and the button stays dead, with no handler.
    if (i >= records) {
      if (cell->IMG_AVATAR) cell->IMG_AVATAR->color = {0.0f, 0.0f, 0.0f, 1.0f};
      if (button != nullptr) button->interactable = false;
      continue;
    }
    const auto& record = table->records[static_cast<std::size_t>(i)];
    const bool unlocked = DataManager::I().IsUnlockCharacter(record.name);
    cell->ShowData(record.image, unlocked);
    if (button == nullptr) continue;
    button->interactable = true;
    if (unlocked) {
      // The index is captured by value because the click comes long after the loop has ended. The
      // captured view must still exist when the button is clicked.
      button->onClick.Add([this, i] {
        AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
        OnChooseFighter(i);
      });
    } else {
      button->onClick.Add([] {
        AudioManager::I().PlaySound(MenuSoundIndex::CHOOSE);
        auto params = std::make_shared<MessageWithOptionDialogParams>();
        params->msg = "This warrior hasn't unlocked!!";
        params->option = "Shop";
        // Two steps deferred: the option button raises the cover, and the cover's callback then
        // switches to the shop.
        params->OnOptionButton = [] { BehindCover([] { ViewManager::SwitchView(ViewIndex::ShopView); }); };
        DialogManager::Show(DialogIndex::MessageWithOptionDialog, params);
      });
    }
  }
}

int FighterChoiceView::SavedHeroInGrid() const {
  const int saved = DataManager::I().saveData.lastHeroChoose;
  // The index needs both a record and a cell. With 10 records and 8 cells, a saved 7 is kept,
  // while a saved 8 falls through to the search.
  if (saved >= 0 && saved < std::min(FighterCount(), static_cast<int>(fighterList.size()))) return saved;
  // The table changed under the saved choice: the first fighter the player has.
  const auto& table = ConfigDataManager::configFighter;
  for (int i = 0; i < static_cast<int>(fighterList.size()) && i < FighterCount(); ++i) {
    if (DataManager::I().IsUnlockCharacter(table->records[static_cast<std::size_t>(i)].name)) return i;
  }
  // Also the answer when the grid is empty or nothing is unlocked. Index 0 may then have no cell
  // or record, which MoveHighlight and ShowFighterPreview both tolerate.
  return 0;
}

// The old cell is found through currentIndex, so that is overwritten last. Choosing the same cell
// again turns it off and on, and it ends highlighted. An index without a cell is still stored.
void FighterChoiceView::MoveHighlight(int chooseIndex) {
  const auto cellAt = [this](int i) -> CharacterItem* {
    return i >= 0 && i < static_cast<int>(fighterList.size()) ? fighterList[static_cast<std::size_t>(i)].get()
                                                              : nullptr;
  };
  if (CharacterItem* old = cellAt(currentIndex)) old->SetChoosed(false);
  if (CharacterItem* chosen = cellAt(chooseIndex)) chosen->SetChoosed(true);
  currentIndex = chooseIndex;
}

bool FighterChoiceView::PreWalkIn() {
  for (auto& thumbnail : tourmentImage) {
    if (thumbnail) thumbnail->transform().localScale = {1.0f, 1.0f, 1.0f};
  }
  if (!tourmentImage.empty() && tourmentImage[0]) tourmentImage[0]->transform().localScale = {1.2f, 1.2f, 1.0f};
  UI2DManager::I().ShowUI(UI2D::ARCADE);
  return true;
}

void FighterChoiceView::ShowFirstStage() {
  GameManager::I().map = 0;
  if (stageName) stageName->text = MapName(0);
}

void FighterChoiceView::OnChangeStage() {
  const int count = MapCount();
  // With 5 stages, 4 goes to 0. An empty table also gives 0, and MapName then returns an empty
  // label.
  currentMap = currentMap + 1 >= count ? 0 : currentMap + 1;
  GameManager::I().map = currentMap;
  if (stageName) stageName->text = MapName(currentMap);
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
}

void FighterChoiceView::OnChangeStage(int c) {
  currentMap = c >= 0 && c < MapCount() ? c : 0;
  for (auto& thumbnail : tourmentImage) {
    if (thumbnail) thumbnail->transform().localScale = {1.0f, 1.0f, 1.0f};
  }
  if (c >= 0 && c < static_cast<int>(tourmentImage.size()) && tourmentImage[static_cast<std::size_t>(c)]) {
    tourmentImage[static_cast<std::size_t>(c)]->transform().localScale = {1.2f, 1.2f, 1.0f};
  }
  GameManager::I().map = currentMap;
  std::string name = MapName(currentMap);
  std::string lower = name;
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, which a plain char can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
  // Compared on the lower-case copy, so "Jungle" and "JUNGLE" both match. Only the label changes;
  // the table's record keeps its name.
  if (lower == "jungle") name = "Juzel";
  if (stageName) stageName->text = name;
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
}

}  // namespace fighter
