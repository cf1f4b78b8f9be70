#pragma once
// The one-sided fighter choice of ARCADE and SURVIVAL: the player picks a
// fighter (the opponent is drawn by the match set-up) and a stage, then goes
// on to the boosters.
//
//   WalkedIn   arcade music; stage 0 shown; the saved lastHeroChoose chosen (the first fighter
//              the player has when it lies outside the grid); the fade cover goes down
//   OnFight    the fighter into the match set-up; TRANING starts at once, else BoosterDialog
//   OnBack     behind the cover to SelectModeView

#include "engine/anim/skeleton_graphic.h"
#include "menus/setup/fighter_choice_view.h"

namespace fighter {

class ArcadeView : public FighterChoiceView {
 public:
  engine::Ref<engine::anim::SkeletonGraphic> charImage;
  /// Shows the chosen fighter's name (ours: the template has one beside the preview).
  engine::Ref<engine::Text> fighterName;

  void OnChooseFighter(int chooseIndex) override;
  void OnFight();
  void OnBack() override;

  void WalkedIn() override;
  void WalkedOut() override;
};

/// Dresses a preview in fighter record `index`'s skin, slots at the set-up pose; the name beside it.
void ShowFighterPreview(engine::anim::SkeletonGraphic* preview, engine::Text* name, int index);

}  // namespace fighter
