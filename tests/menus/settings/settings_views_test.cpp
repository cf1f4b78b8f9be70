/*
 * Drives the settings screen, the views it leads to and the tutorial pages by tapping their
 * buttons. The fixture boots to the menu and opens the settings; Tutorial builds on it, so it
 * first goes back to the menu and then into its own view. Sound is judged by the null audio
 * backend's record of played clips, links by the requests the URL opener has kept, and navigation
 * by the view manager's stack.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_backend.h"
#include "engine/platform/open_url.h"
#include "foundation/audio/audio_manager.h"
#include "menus/settings/setting_view.h"
#include "menus/settings/tutorial_view.h"
#include "tests/menus/main/booted_menu.h"

namespace fighter {
namespace {

constexpr const char* kClick = "Audio/menu_click";

class SettingsViews : public menutest::BootedMenu {
 protected:
  SettingsViews() {
    BootToMenu();
    Open("SettingButton", ViewIndex::SettingView);
  }

  // Returns void so that ASSERT can be used here; a constructor can't hold one, which is why the
  // constructors call this or use EXPECT.
  void Open(std::string_view button, ViewIndex view) {
    ASSERT_TRUE(Tap(button)) << button;
    ASSERT_TRUE(SettleOn(view)) << "no " << ToString(view) << " after " << button;
  }
  [[nodiscard]] static long Clicks() {
    const auto played = engine::audio::NullRecorder()->PlayedClips();
    return std::count(played.begin(), played.end(), kClick);
  }
};

TEST_F(SettingsViews, SoundOffIsSilentAndOnClicksEachSwitchShowsItsState) {
  EXPECT_EQ(TextOf("SoundButton"), "ON");
  EXPECT_EQ(TextOf("MusicButton"), "ON");
  EXPECT_EQ(TextOf("VibrateButton"), "ON");
  // The steps depend on their order, since each tap flips one switch and leaves the others as they
  // were. Vibrate and music click at the end because the third step has turned sound on again.
  const struct {
    const char* button;
    const char* shows;
    bool clicked;
  } steps[] = {
      {"SoundButton", "OFF", false},  // switched off first: nothing heard
      {"MusicButton", "OFF", false},  // sound is off: its click is silent too
      {"SoundButton", "ON", true},    // switched on, then the click
      {"VibrateButton", "OFF", true}, {"MusicButton", "ON", true},
  };
  for (const auto& step : steps) {
    const long before = Clicks();
    ASSERT_TRUE(Tap(step.button)) << step.button;
    RunFrames(1);
    EXPECT_EQ(TextOf(step.button), step.shows) << step.button;
    EXPECT_EQ(Clicks() > before, step.clicked) << step.button << " -> " << step.shows;
  }
  EXPECT_TRUE(DataManager::I().isSoundOn());
  EXPECT_TRUE(DataManager::I().isMusicOn());
  EXPECT_FALSE(DataManager::I().isVibrateOn());
}

TEST_F(SettingsViews, MusicSwitchedOffKeepsThePlayingMusicUntilTheNextStarts) {
  ASSERT_TRUE(Tap("MusicButton"));
  RunFrames(2);
  EXPECT_FALSE(DataManager::I().isMusicOn());
  EXPECT_EQ(AudioManager::I().GetCurrentMusic(), MusicIndex::MAIN);
  const auto& records = engine::audio::NullRecorder()->Records(engine::audio::VoiceEvent::Stop);
  const std::size_t stopsBefore = records.size();
  RunFrames(5);
  EXPECT_EQ(engine::audio::NullRecorder()->Records(engine::audio::VoiceEvent::Stop).size(), stopsBefore);
}

TEST_F(SettingsViews, CreditsCloseBackToTheSettingsAndTheSettingsToTheMenu) {
  Open("CreditButton", ViewIndex::CreditView);
  // The stack holds the views to go back to, without the one on top: the credits over the settings
  // over the menu leave menu and settings in it.
  EXPECT_EQ(ViewManager::stackView, (std::vector<ViewIndex>{ViewIndex::MenuView, ViewIndex::SettingView}));
  Open("BackButton", ViewIndex::SettingView);
  EXPECT_EQ(ViewManager::stackView, std::vector<ViewIndex>{ViewIndex::MenuView});
  Open("BackButton", ViewIndex::MenuView);
}

TEST_F(SettingsViews, GiftCodeOpensItsDialogAndTheFanPageItsLink) {
  engine::UrlOpener::ClearRequests();
  ASSERT_TRUE(Tap("FanPageButton"));
  ASSERT_EQ(engine::UrlOpener::Requests().size(), 1u);
  EXPECT_EQ(engine::UrlOpener::Requests()[0], SettingView::SocialPageUrl());
  ASSERT_TRUE(Tap("GiftCodeButton"));
  RunFrames(1);
  EXPECT_EQ(TopDialog(), DialogIndex::GiftCodeDialog);
  // rfind from position 0 finds the text at the very start or not at all, so this tests the prefix
  // and leaves the id free.
  EXPECT_EQ(TextOf("DeviceIDText").rfind("User ID: ", 0), 0u);
}

class Tutorial : public SettingsViews {
 protected:
  Tutorial() {
    EXPECT_TRUE(Tap("BackButton"));
    EXPECT_TRUE(SettleOn(ViewIndex::MenuView));
    Open("HowToPlayButton", ViewIndex::TutorialView);
  }
  [[nodiscard]] static std::string PageShown() {
    for (const char* page : {"MovePage", "AttackPage", "KiPage", "TeleportPage", "ClashPage"}) {
      if (Shown(page)) return page;
    }
    return "none";
  }
};

TEST_F(Tutorial, WrapsBothWaysAndKeepsItsPageWhenReopened) {
  // Starts on the first page, so Prev wraps to the last and Next wraps back. The eight steps end
  // on AttackPage, which differs from the starting page and so shows that the reopened view kept
  // its place.
  const struct {
    const char* button;
    const char* page;
  } steps[] = {
      {"PrevButton", "ClashPage"}, {"NextButton", "MovePage"},     {"NextButton", "AttackPage"},
      {"NextButton", "KiPage"},    {"NextButton", "TeleportPage"}, {"NextButton", "ClashPage"},
      {"NextButton", "MovePage"},  {"NextButton", "AttackPage"},
  };
  EXPECT_EQ(PageShown(), "MovePage");
  for (const auto& step : steps) {
    ASSERT_TRUE(Tap(step.button)) << step.button;
    EXPECT_EQ(PageShown(), step.page) << "after " << step.button;
  }
  Open("BackButton", ViewIndex::MenuView);
  Open("HowToPlayButton", ViewIndex::TutorialView);
  EXPECT_EQ(PageShown(), "AttackPage");
}

}  // namespace
}  // namespace fighter
