#pragma once
// The settings: sound, music and vibration switches ("ON"/"OFF"), and the
// ways to the credits, the gift-code dialog and the game's social page
// (setting "social.page_url"). Sound clicks after it is switched, so only
// switching it on is heard; music already playing goes on until the next
// music starts. The view plays no music of its own.

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "navigation/views/view.h"

namespace fighter {

class SettingView : public View {
 public:
  engine::Ref<engine::Text> LBL_SOUND;
  engine::Ref<engine::Text> LBL_MUSIC;
  engine::Ref<engine::Text> LBL_VIBRATE;

  void Setup(ViewParamsPtr viewParams) override;
  void WalkedIn() override;

  void OnSoundChange();
  void OnMusicChange();
  void OnVibrateChange();
  /// Click, the cover, then the credits.
  void OnCredit();
  /// Back sound, the cover, then the main menu with an empty back stack.
  void OnClose();
  /// Opens the social page in the browser.
  void OnFB();
  /// The gift-code dialog (no sound).
  void OnGiftCode();

  /// The social page's address (setting "social.page_url").
  [[nodiscard]] static std::string SocialPageUrl();

 private:
  void ShowSwitches();
};

/// "ON" or "OFF".
[[nodiscard]] const char* OnOffText(bool on);

}  // namespace fighter
