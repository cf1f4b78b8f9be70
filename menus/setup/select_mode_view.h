#pragma once
// The mode and difficulty choice, the first step towards a match: four mode
// buttons, a difficulty badge that cycles EASY -> MEDIUM -> HARD -> HELL ->
// EASY (saved at each press), the mode's name, rule text and reward, and the
// way on to the fighter choice.
//
//   Setup      ruma shown; difficulty read from the saved state; ShowMode (the mode is kept)
//   PreWalkIn  the arcade decor
//   WalkedIn   menu music; the fade cover goes down
//   OnGo       mode and difficulty into the match set-up; behind the cover to ArcadeView
//              (ARCADE, SURVIVAL) or VersusView (VERSUS, TRANING)
//   OnBack     behind the cover to the main menu, the back stack emptied
//
// The chosen mode lives in the view instance: a new one starts on VERSUS and
// the pooled one keeps its mode between appearances.

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/match/game_mode.h"
#include "navigation/views/view.h"

namespace fighter {

class SelectModeView : public View {
 public:
  // ---- set on the template
  engine::Ref<engine::Text> LBL_RUMA;
  engine::Ref<engine::Text> LBL_MODE_NAME;
  engine::Ref<engine::Text> LBL_RULE;
  engine::Ref<engine::Text> LBL_REWARD;
  engine::Ref<engine::Image> LBL_DIFFICULT;
  /// The difficulty's name on the badge (ours).
  engine::Ref<engine::Text> difficultName;
  std::string EasySprite, mediumSprite, hardSprite, hellSprite;
  engine::Ref<engine::Image> arceButton, virsuaButton, serButton, trainButton;
  std::string arce1Sprite, arce2Sprite, visual1Sprite, visaul2Sprite, ser1Sprite, ser2Sprite, train1Sprite,
      train2Sprite;

  // ---- run time
  GameMode currentGameMode = GameMode::VERSUS;
  GameDifficult currentDifficult = GameDifficult::EASY;

  // ---- buttons
  /// A mode button, with its GameMode value.
  void OnSelectMode(int mode);
  void OnDifficultChange();
  void OnGo();
  void OnBack();

  void Setup(ViewParamsPtr viewParams) override;
  bool PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;

 private:
  void ShowMode();
};

}  // namespace fighter
