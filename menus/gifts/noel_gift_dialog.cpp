/*
 * Shows either a countdown with OK or a claim button, depending on the time left that
 * NoelGiftManager reports. Setup picks the state; while time is left, CRCooldown rewrites the text
 * about once a second and switches to the claim state itself. OnClaim unlocks the fighter, then
 * refreshes the view and closes.
 */
#include "menus/gifts/noel_gift_dialog.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/config/currency_type.h"
#include "foundation/save/data_manager.h"
#include "menus/gifts/noel_gift_manager.h"
#include "menus/main/countdown_text.h"
#include "navigation/dialogs/dialog_manager.h"
#include "navigation/views/view_manager.h"

namespace fighter {
namespace {

// Switches the whole button object, so it disappears rather than just ignoring taps; an unset
// button is skipped.
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* target = button.get()) target->gameObject().SetActive(shown);
}

}  // namespace

// Truncates toward zero: 61.9 gives 61, and both 0.4 and -0.4 give 0, which the callers treat as
// the moment having come.
int NoelGiftDialog::WholeSecondsLeft() { return static_cast<int>(std::trunc(NoelGiftManager::I().GetRemainTime())); }

void NoelGiftDialog::Setup(DialogParamsPtr /*dialogParams*/) {
  const int left = WholeSecondsLeft();
  if (left <= 0) {
    ShowClaim();
    return;
  }
  ShowCountdown(left);
  StartCoroutine(CRCooldown(), "CRCooldown");
}

void NoelGiftDialog::ShowClaim() {
  SetShown(OKButton, false);
  if (engine::Text* text = CooldownText.get()) text->gameObject().SetActive(false);
  SetShown(ClaimButton, true);
}

// Sets both buttons and the text, because the pooled dialog may still be in the claim state from
// an earlier opening.
void NoelGiftDialog::ShowCountdown(int secondsLeft) {
  SetShown(OKButton, true);
  SetShown(ClaimButton, false);
  if (engine::Text* text = CooldownText.get()) {
    text->gameObject().SetActive(true);
    // Written at once too: the pooled dialog would show the last opening's time for a second.
    text->text = "Cooldown: " + TimeToString(secondsLeft);
  }
}

engine::Routine NoelGiftDialog::CRCooldown() {
  while (true) {
    // Waits first, as ShowCountdown has already written the starting time.
    co_await engine::WaitForSeconds(1.0f);
    // Read from the clock again rather than counted down, so late frames do not add up to an
    // error.
    const int left = WholeSecondsLeft();
    if (left <= 0) {
      ShowClaim();
      co_return;
    }
    if (engine::Text* text = CooldownText.get()) text->text = "Cooldown: " + TimeToString(left);
  }
}

void NoelGiftDialog::OnClaim() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  // An already unlocked fighter is not unlocked a second time, but the refresh and the close still
  // follow.
  if (!NoelGiftManager::I().IsClaimedGift()) {
    DataManager::I().UnlockNewCharacter(CurrencyType::ADS, 0, std::string(NoelGiftManager::sNoelGiftFighter));
  }
  // Comes after the unlock, so the view redraws from the new state.
  if (ViewManager::IsInstanceValid()) ViewManager::RefreshView();
  DialogManager::Hide();
}

void NoelGiftDialog::OnOK() {
  AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
  DialogManager::Hide();
}

std::string NoelGiftDialog::TimeToString(int time) { return CountdownText(time); }

}  // namespace fighter
