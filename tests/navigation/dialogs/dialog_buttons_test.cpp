// Every button of every simple dialog: it plays the click once, hides its
// dialog and runs its own callback, never another's. The exit dialog's OK is
// the one exception: it quits at once, without a sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/audio/null_backend.h"
#include "engine/ui/ui_query.h"
#include "foundation/audio/audio_tables.h"
#include "tests/navigation/dialogs/dialog_test_fixture.h"

namespace {

using fighter::DialogIndex;
using fighter::DialogManager;

constexpr const char* kClick = "Audio/menu_click";

// The defaulted comparison covers all four counters, so a callback that runs by mistake fails a
// case just as a missing one does.
struct Calls {
  int yes = 0;
  int no = 0;
  int option = 0;
  int back = 0;
  bool operator==(const Calls&) const = default;
};

class DialogButtons : public navigationtest::DialogTest {
 protected:
  DialogButtons() { fighter::BuildAudioManager(); }
  // Shutdown comes first because the callbacks handed to dialogs point at `calls`, which is
  // destroyed right after this body.
  ~DialogButtons() override { engine().Shutdown(); }

  // Counts each click recorded so far, not those of one tap. Callers take the difference between
  // two readings.
  [[nodiscard]] static long Clicks() {
    const auto played = engine::audio::NullRecorder()->PlayedClips();
    return std::count(played.begin(), played.end(), kClick);
  }
  // The parameters of `dialog` with every callback counted in `calls`.
  fighter::DialogParamsPtr Params(DialogIndex dialog) {
    // Only three dialogs take parameters here. The others are shown with null, and their rows
    // expect every counter to stay at zero.
    if (dialog == DialogIndex::YesNoDialog) {
      auto p = std::make_shared<fighter::YesNoDialogParams>();
      p->msg = "Buy?";
      p->OnYesOption = [this] { ++calls.yes; };
      p->OnNoOption = [this] { ++calls.no; };
      return p;
    }
    if (dialog == DialogIndex::MessageWithOptionDialog) {
      auto p = std::make_shared<fighter::MessageWithOptionDialogParams>();
      p->msg = "This warrior hasn't unlocked!!";
      p->option = "Shop";
      p->OnOptionButton = [this] { ++calls.option; };
      p->OnBackButton = [this] { ++calls.back; };
      return p;
    }
    if (dialog == DialogIndex::MessageDialog) return std::make_shared<fighter::MessageDialogParams>("Done");
    return nullptr;
  }

  Calls calls;
};

TEST_F(DialogButtons, EveryButtonClicksHidesAndRunsOnlyItsOwnCallback) {
  struct Case {
    DialogIndex dialog;
    const char* button;
    Calls expected;
    // The defaults describe an ordinary button, one click and a hidden dialog, so only the exit
    // dialog's OK has to override them.
    int clicks = 1;
    bool hides = true;
  };
  const Case cases[] = {
      {DialogIndex::YesNoDialog, "YesButton", {.yes = 1}},
      {DialogIndex::YesNoDialog, "NoButton", {.no = 1}},
      {DialogIndex::MessageWithOptionDialog, "OptionButton", {.option = 1}},
      {DialogIndex::MessageWithOptionDialog, "CloseButton", {.back = 1}},
      {DialogIndex::MessageDialog, "CloseButton", {}},
      {DialogIndex::AchievementDialog, "CloseButton", {}},
      {DialogIndex::RatingDialog, "NoButton", {}},
      {DialogIndex::RatingDialog, "YesButton", {}},
      {DialogIndex::ExitGameDialog, "CancelButton", {}},
      {DialogIndex::ExitGameDialog, "OKButton", {}, /*clicks=*/0, /*hides=*/false},
  };
  // A clean start: building the audio manager has not itself played a click.
  ASSERT_EQ(Clicks(), 0);
  // The order of the rows matters at the end: exit OK leaves its dialog open and the quit request
  // set, so a row after it would fail its own checks.
  for (const Case& c : cases) {
    const std::string name = fighter::ToString(c.dialog) + "." + c.button;
    // Both baselines are taken anew for each row. For YesButton on the yes/no dialog, `calls` must
    // go from all zeros to yes 1 and the click count must grow by exactly 1.
    calls = {};
    const long clicksBefore = Clicks();
    DialogManager::Show(c.dialog, Params(c.dialog));
    ASSERT_NE(DialogManager::CurrentDialog(), nullptr) << name;
    ASSERT_TRUE(engine::UiQuery::Tap(c.button)) << name;
    EXPECT_EQ(Clicks() - clicksBefore, c.clicks) << name << " clicks";
    EXPECT_EQ(DialogManager::CurrentDialog() == nullptr, c.hides) << name << " hides its dialog";
    // True for a single row, exit OK. The exit dialog's Cancel has `hides` set and so expects no
    // quit.
    EXPECT_EQ(engine().quitRequested(), c.dialog == DialogIndex::ExitGameDialog && !c.hides) << name << " quits";
    EXPECT_TRUE(calls == c.expected) << name << ": yes " << calls.yes << ", no " << calls.no << ", option "
                                     << calls.option << ", back " << calls.back;
  }
}

}  // namespace
