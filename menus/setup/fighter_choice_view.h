#pragma once
// What the two fighter-choice views share (ArcadeView picks the player's
// fighter, VersusView both): the grid of released fighters with their lock
// state, the stage cycle and its thumbnails, and the ruma shown.
//
//   Setup      ruma shown; the grid built once per view instance (a cell per fighter that is
//              not coming soon, in table order); locks and clicks renewed on every Setup
//   PreWalkIn  thumbnails at scale 1, thumbnail 0 at 1.2; the arcade decor
//   a locked cell's click: "This warrior hasn't unlocked!!" with "Shop", which goes to ShopView
//
// The stage index (currentMap) survives between appearances; the label and
// GameManager::map restart at stage 0 when a view walks in.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/setup/character_item.h"
#include "navigation/views/view.h"

namespace fighter {

class FighterChoiceView : public View {
 public:
  // ---- set on the template
  engine::Ref<engine::Text> LBL_RUMAE;
  /// The object whose transform parents the grid cells.
  engine::Ref<engine::GameObject> fighterListContent;
  /// Makes one grid cell under `parent` (the template's cell).
  engine::Ref<engine::GameObject> (*characterItem)(engine::Transform* parent) = nullptr;
  engine::Ref<engine::Text> stageName;
  std::vector<engine::Ref<engine::RectTransform>> tourmentImage;

  // ---- run time
  std::vector<engine::Ref<CharacterItem>> fighterList;
  bool fighterListBuilt = false;
  int currentIndex = 0;
  int currentMap = 0;

  // ---- buttons
  /// The next stage, round to the first.
  void OnChangeStage();
  /// The stage of thumbnail `c` (stage 0 when there is no such stage).
  void OnChangeStage(int c);
  virtual void OnBack() = 0;
  /// A cell's click on an unlocked fighter.
  virtual void OnChooseFighter(int chooseIndex) = 0;

  void Setup(ViewParamsPtr viewParams) override;
  bool PreWalkIn() override;

  /// The fighter index the saved lastHeroChoose names, or the first unlocked one when it is outside the grid.
  [[nodiscard]] int SavedHeroInGrid() const;
  /// The stage label as the views show it on entry: stage 0's stored name.
  void ShowFirstStage();

 protected:
  void InitFighterList();
  void CheckUnlockData();
  void MoveHighlight(int chooseIndex);
  [[nodiscard]] static int FighterCount();
  [[nodiscard]] static int MapCount();
  [[nodiscard]] static std::string MapName(int index);
};

}  // namespace fighter
