/*
 * Turns the buttons of the settings into changes of DataManager's flags and into view switches. A
 * toggle handler inverts one flag and reads it back for the label, so the view keeps no copy that
 * could drift from the stored state. The ways to the credits and the main menu hand their switch
 * to BehindCover as a callback, and WalkedIn ends the cover after the view has appeared.
 */
#include "menus/settings/setting_view.h"

#include "engine/platform/app_settings.h"
#include "engine/platform/open_url.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/save/data_manager.h"
#include "menus/common/cover_switch.h"
#include "navigation/dialogs/dialog_manager.h"
#include "navigation/views/view_manager.h"

namespace fighter {
namespace {

constexpr const char* kDefaultSocialPage = "https://www.facebook.com/zarvofighter";

// An unset label is skipped, so a template without it still switches the flag.
void SetText(const engine::Ref<engine::Text>& label, bool on) {
  if (engine::Text* text = label.get()) text->text = OnOffText(on);
}

}  // namespace

const char* OnOffText(bool on) { return on ? "ON" : "OFF"; }

std::string SettingView::SocialPageUrl() {
  return engine::AppSettings::GetString("social", "page_url", kDefaultSocialPage);
}

// The params are moved into the base Setup, so viewParams must not be read after that call. The
// labels are refilled on each Setup.
void SettingView::Setup(ViewParamsPtr viewParams) {
  View::Setup(std::move(viewParams));
  ShowSwitches();
}

void SettingView::ShowSwitches() {
  const DataManager& data = DataManager::I();
  SetText(LBL_SOUND, data.isSoundOn());
  SetText(LBL_MUSIC, data.isMusicOn());
  SetText(LBL_VIBRATE, data.isVibrateOn());
}

void SettingView::WalkedIn() { EndCover(); }

void SettingView::OnSoundChange() {
  DataManager& data = DataManager::I();
  data.set_isSoundOn(!data.isSoundOn());
  SetText(LBL_SOUND, data.isSoundOn());
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
}

void SettingView::OnMusicChange() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  DataManager& data = DataManager::I();
  data.set_isMusicOn(!data.isMusicOn());
  SetText(LBL_MUSIC, data.isMusicOn());
}

void SettingView::OnVibrateChange() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  DataManager& data = DataManager::I();
  data.set_isVibrateOn(!data.isVibrateOn());
  SetText(LBL_VIBRATE, data.isVibrateOn());
}

void SettingView::OnCredit() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  BehindCover([] { ViewManager::SwitchView(ViewIndex::CreditView); });
}

void SettingView::OnClose() {
  AudioManager::I().PlaySound(MenuSoundIndex::BACK);
  BehindCover([] { ViewManager::BackEmptyWithView(ViewIndex::MenuView, nullptr, nullptr); });
}

void SettingView::OnFB() {
  engine::UrlOpener::Open(SocialPageUrl());  // a refused link is logged there
}

void SettingView::OnGiftCode() { DialogManager::Show(DialogIndex::GiftCodeDialog); }

}  // namespace fighter
