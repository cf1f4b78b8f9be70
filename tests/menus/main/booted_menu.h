#pragma once
// Fixture for the main menu's tests: the whole game booted headless from a
// fresh data folder up to the main menu, on a clock that starts at a chosen
// local time and runs with the game's frames (so a 1 s wait moves "now" by 1 s).

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/ui/ui_query.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/boot/scene_index.h"
#include "foundation/save/data_manager.h"
#include "foundation/time/date_time.h"
#include "foundation/time/date_time_helper.h"
#include "game/game_content.h"
#include "navigation/dialogs/dialog_manager.h"
#include "navigation/views/load_ui_view.h"
#include "navigation/views/view.h"
#include "navigation/views/view_manager.h"
#include "tests/support/headless_engine.h"

namespace menutest {

class BootedMenu : public testsupport::HeadlessEngineTest {
 protected:
  BootedMenu() { SetStart(fighter::DateTime::FromParts(2026, 3, 5, 10, 0, 0, 0, fighter::DateTimeKind::Local)); }
  ~BootedMenu() override { fighter::DateTimeHelper::SetClock(nullptr); }

  /// "Now" becomes `start` plus the game time that passes from here on.
  void SetStart(fighter::DateTime start) {
    const double at = engine::Engine::HasCurrent() ? engine::Time::timeAsDouble() : 0.0;
    fighter::DateTimeHelper::SetClock([start, at] { return start.AddSeconds(engine::Time::timeAsDouble() - at); });
  }

  /// Boots to the main menu and waits until it has walked in and the covers are down.
  void BootToMenu() {
    fighter::RegisterGameContent();
    engine::SceneManager::LoadScene(fighter::SceneIndex::BootScene);
    ASSERT_TRUE(RunUntil([] { return Top() == fighter::ViewIndex::MenuView && Settled(); }, 600))
        << "the main menu never came up";
  }

  /// The view on top, or None.
  [[nodiscard]] static fighter::ViewIndex Top() {
    if (!fighter::ViewManager::IsInstanceValid()) return fighter::ViewIndex::None;
    const fighter::View* view = fighter::ViewManager::I().currentView.get();
    return view ? view->viewID : fighter::ViewIndex::None;
  }
  /// The dialog on top, or None.
  [[nodiscard]] static fighter::DialogIndex TopDialog() {
    if (!fighter::DialogManager::IsInstanceValid()) return fighter::DialogIndex::None;
    const fighter::BaseDialog* dialog = fighter::DialogManager::CurrentDialog();
    return dialog ? dialog->dialogID : fighter::DialogIndex::None;
  }
  /// No switch under way, no fade cover and no loading screen up: what the player sees is the view on top.
  [[nodiscard]] static bool Settled() {
    fighter::ViewManager& views = fighter::ViewManager::I();
    if (views.nextView) return false;
    const fighter::LoadUIView* cover = fighter::GlobalGUI::I().loadUIView.get();
    const fighter::LoadMainMenu* loading = fighter::GlobalGUI::I().loadMainMenu.get();
    return (cover == nullptr || !cover->gameObject().activeInHierarchy()) &&
           (loading == nullptr || !loading->gameObject().activeInHierarchy());
  }
  /// Runs until the view on top is `view` and settled.
  bool SettleOn(fighter::ViewIndex view, int maxFrames = 300) {
    return RunUntil([view] { return Top() == view && Settled(); }, maxFrames);
  }
  /// Taps the named object as a finger would; false when nothing took the tap.
  static bool Tap(std::string_view name) { return engine::UiQuery::Tap(name); }
  [[nodiscard]] static std::string TextOf(std::string_view name) { return engine::UiQuery::TextOf(name); }
  [[nodiscard]] static bool Shown(std::string_view name) { return engine::UiQuery::IsVisible(name); }
};

}  // namespace menutest
