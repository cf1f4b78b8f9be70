#pragma once
// The ads SDK's test scene: buttons that drive every show path of the
// manager against the network stand-ins. Reached by a build index of its own
// (kAdsTestSceneIndex), opened at start when the setting "ads_test.open_at_start"
// is true. It starts the SDK through the game's one start path
// (AdsNetworkStart, without the install report). Its configuration address
// and tracking id are settings ("ads_test.config_url", "ads_test.tracking_id"),
// distinct from the game's.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
}

class AdsTest : public engine::Component {
 public:
  static constexpr int kAdsTestSceneIndex = 4;

  /// Registers the scene under kAdsTestSceneIndex ("AdsTest").
  static void RegisterScene();

  void ShowBanner();
  void ShowNextBanner();
  void HideBannerButton();
  void ShowInterButton();
  void ShowNextInterButton();
  void ShowRewardButton();
  void ShowNextRewardButton();
  void Quit();

  // Set by the scene, not read here.
  engine::Ref<engine::Button> interButton;
  engine::Ref<engine::Button> rewardButton;
  engine::Ref<engine::Button> bannerHide;
  engine::Ref<engine::Button> bannerShow;

 protected:
  void Start() override;
};
