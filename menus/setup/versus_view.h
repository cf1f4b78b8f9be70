#pragma once
// The two-sided fighter choice of VERSUS and TRANING: first the player's
// fighter (P1DoneBtn), then the opponent's (P2DoneBtn), and a stage.
//
//   WalkedIn        versus music; ResetData; the fade cover goes down
//   ResetData       stage 0 shown; the opponent starts on fighter 1 when the saved
//                   lastHeroChoose is 0, else on fighter 0; then the player's step
//                   on lastHeroChoose (the first fighter the player has when outside the grid)
//   OnP1ChooseDone  the opponent's step, highlight on the opponent
//   OnP2ChooseDone  TRANING starts at once, any other mode opens BoosterDialog
//   OnBack          in the opponent's step: back to the player's; else behind the cover
//                   to SelectModeView

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/game_object.h"
#include "menus/setup/fighter_choice_view.h"

namespace fighter {

class VersusView : public FighterChoiceView {
 public:
  engine::Ref<engine::anim::SkeletonGraphic> P1Image;
  engine::Ref<engine::anim::SkeletonGraphic> P2Image;
  engine::Ref<engine::GameObject> P1DoneBtn;
  engine::Ref<engine::GameObject> P2DoneBtn;
  /// The names under the two previews, and the step's prompt (ours).
  engine::Ref<engine::Text> P1Name;
  engine::Ref<engine::Text> P2Name;
  engine::Ref<engine::Text> stepPrompt;
  bool p1Choose = true;

  void ResetData();
  void OnChooseFighter(int chooseIndex) override;
  void OnP1ChooseDone();
  void OnP2ChooseDone();
  void OnBack() override;

  void WalkedIn() override;
  void WalkedOut() override;

 private:
  void ShowStep(bool playerStep);
};

}  // namespace fighter
