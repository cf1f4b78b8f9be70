#pragma once
// The face-off between the fighter choice and the battle: both fighters in
// their skins with the pre-fight music, then the battle loading screen.
//
//   Setup      p1Image in the player's skin, p2Image in the opponent's (slots at the set-up pose)
//   PreWalkIn  the arcade decor
//   WalkedIn   PREPARE music; Effect: 1.5 s (game time), then EnterBattle
//   EnterBattle the battle loading screen fades in (0.3 s), loads the battle scene and
//              switches the views to EmptyView behind it
//
// No buttons; the fade cover is not used.

#include "engine/anim/skeleton_graphic.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "navigation/views/view.h"

namespace fighter {

class PrepareFightView : public View {
 public:
  static constexpr float kFaceOffSeconds = 1.5f;

  engine::Ref<engine::anim::SkeletonGraphic> p1Image;
  engine::Ref<engine::anim::SkeletonGraphic> p2Image;
  /// The fighters' names under them (ours).
  engine::Ref<engine::Text> p1Name;
  engine::Ref<engine::Text> p2Name;
  /// The coming fight's stage behind them (ours): its thumbnail "UI/Stage/<prefab>".
  engine::Ref<engine::Image> stageBackdrop;

  void Setup(ViewParamsPtr viewParams) override;
  bool PreWalkIn() override;
  void WalkedIn() override;
  void WalkedOut() override;
  void EnterBattle();

 private:
  engine::Routine Effect();
};

}  // namespace fighter
