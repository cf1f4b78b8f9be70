#pragma once
// The screen that closes every fight, shown in the battle scene over the
// decided fight: won or lost, the ruma earned and the bonus, and what the
// result allows.
//
//   result                                     buttons
//   a win (any mode)                           CLAIM
//   a survival loss after beating someone      CLAIM
//   any other loss                             MENU, REPLAY; REBORN (video) and REBORN (5 diamonds)
//                                              while RebornCounter < sMaxReborn
//
//   Setup        the HUD hidden; on a win the rating request (ratingCounter 0, 3, 6, 9 of 0..11);
//                the daily mission of the mode played counts 1 (TRANING counts none)
//   OnClaim      no video to offer (the daily cap, none ready): reward + bonus paid, to the menu;
//                else "Watch ads to x2 ...": Claim pays once, Watch asks for the doubling video
//                (counted when asked) which pays 2 x (reward + bonus) when watched
//   OnReborn     the reborn video (the view steps aside for it); watched: counted, mission
//                VIDEO_ADS + 1, the fight goes on; unwatched: the result view comes back as it was
//   OnRebornDiamond  more than 4 diamonds: 5 spent (one save) and the fight goes on at once
//   OnMainMenu   the interstitial chance, then to the menu (its callback comes whether or not
//                one was shown)
//   OnReplay     the same set-up again (versus keeps both fighters and the stage)
//
// Leaving (claim, menu, replay) ends with InGameManager::ChangeScene, once.
// While enabled the view hears the ads manager's video availability
// (OnAdsRefresh greys the video reborn button when no video is held).

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "navigation/views/view.h"
#include "navigation/views/view_params.h"

namespace fighter {

/// Brings the result view back as it was (after a reborn video that did not pay): no mission or
/// rating is counted again.
class RewardViewResume : public ViewParams {};

class RewardView : public View {
 public:
  static constexpr int kRebornDiamonds = 5;
  static constexpr int kRatingCounterLimit = 11;

  // ---- set on the template
  engine::Ref<engine::Image> LBL_TITLE;
  std::string winSprite;
  std::string defeatSprite;
  engine::Ref<engine::Text> titleText;  ///< "VICTORY" / "DEFEAT" on the banner (ours)
  engine::Ref<engine::Text> LBL_RUMAE;
  engine::Ref<engine::Text> LBL_REWARD;
  engine::Ref<engine::Text> LBL_BONUS;
  engine::Ref<engine::GameObject> BTN_CLAIM;
  engine::Ref<engine::GameObject> BTN_MAIN_MENU;
  engine::Ref<engine::GameObject> BTN_REBORN;
  engine::Ref<engine::GameObject> BTN_REBORN_DIAMOND;
  engine::Ref<engine::GameObject> BTN_REPLAY;  ///< shown with BTN_MAIN_MENU

  // ---- run time
  int reward = 0;
  int bonus = 0;
  int num2 = 1;
  int indexads = 0;  ///< 0 none, 1 the reborn video, 2 the doubling video

  void OnClaim();
  void OnReborn();
  void OnRebornDiamond();
  void OnMainMenu();
  void OnReplay();
  void OnAdsRefresh(bool available);
  void RewardedAdCompletedHandler();

  void Setup(ViewParamsPtr viewParams) override;
  void WalkedIn() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowResult();
  void CountResult();
  void PayAndLeave(int amount);
  void Leave();
  bool leaving_ = false;   // a way out was taken: the scene change is asked for once
  bool reviving_ = false;  // a reborn is under way: a second press does nothing
};

}  // namespace fighter
