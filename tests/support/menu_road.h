#pragma once
// The player's road through the game, headless, for path tests: boot to the
// main menu, tap PLAY, fight, and come back to the menu. Each step checks
// what the player sees: the view on top, its buttons taking a tap, no
// loading screen or fade cover left up.
//
// The road from the end of a fight back to the main menu is one step,
// `BackToMenuAfterFight`: today the battle returns by itself after the
// interstitial chance. When a result view stands between the fight and the
// menu, that step taps through it; every test that uses the road keeps passing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/manager/in_game_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input_script.h"
#include "engine/input/input_service.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_query.h"
#include "foundation/boot/global_gui.h"
#include "foundation/boot/load_battle.h"
#include "foundation/boot/load_main_menu.h"
#include "foundation/boot/scene_index.h"
#include "game/game_content.h"
#include "navigation/views/load_ui_view.h"
#include "tests/support/guarding_player.h"
#include "tests/support/headless_engine.h"

namespace testsupport {

class MenuRoadTest : public HeadlessEngineTest {
 protected:
  static constexpr int kMaxFightFrames = 600 * 30;

  /// Boots from the boot scene until the main menu is on top with PLAY tappable.
  void BootToMenu() {
    fighter::RegisterGameContent();
    engine::SceneManager::LoadScene(fighter::SceneIndex::BootScene);
    ASSERT_TRUE(RunUntil([] { return MenuReady(); }, 900)) << "the main menu never came up: " << WhatIsOnTop();
  }

  /// Taps PLAY on the menu (as a finger, on whatever lies on top) and runs the battle's opening.
  void TapPlayAndOpen() {
    ASSERT_TRUE(engine::UiQuery::Tap("PlayButton")) << "PLAY took no tap: " << WhatIsOnTop();
    ASSERT_TRUE(RunUntil(
        [] {
          return engine::SceneManager::activeSceneIndex() == fighter::SceneIndex::Battle &&
                 fighter::InGameManager::IsInstanceValid() && fighter::InGameManager::I().playerP1() != nullptr;
        },
        600))
        << "the battle never started";
    RunFor(3.6);  // the opening: the fighters take input from here
    ASSERT_FALSE(CoverUp()) << "a loading screen stays up over the fight";
  }

  /// Plays `script` (frames counted from the next frame) until one fighter has fallen.
  void FightToTheEnd(std::vector<engine::ScriptEvent> script) {
    const std::uint64_t next = engine::Time::frameCount() + 1;
    for (engine::ScriptEvent& e : script) e.frame += next;
    engine::InputService::Current().SetScript(std::move(script));
    ASSERT_TRUE(RunUntil([] { return fighter::InGameManager::I().fightOver(); }, kMaxFightFrames))
        << "the fight never ended";
    engine::InputService::Current().SetScript({});
  }

  /// Plays as the guarding player until one fighter has fallen; fails unless the player won.
  void WinTheFight() {
    GuardingPlayer player;
    ASSERT_TRUE(RunUntil(
        [&player] {
          if (fighter::InGameManager::I().fightOver()) return true;
          player.QueueNextFrame();
          return false;
        },
        kMaxFightFrames))
        << "the fight never ended";
    engine::InputService::Current().SetScript({});
    ASSERT_FALSE(fighter::InGameManager::I().playerP1()->isDead()) << "the guarding player lost";
  }

  /// From the end of a fight back to the main menu, with PLAY on top and tappable.
  void BackToMenuAfterFight() {
    ASSERT_TRUE(
        RunUntil([] { return engine::SceneManager::activeSceneIndex() == fighter::SceneIndex::MainScene; }, 30 * 30))
        << "the battle never left for the main scene";
    ASSERT_TRUE(RunUntil([] { return MenuReady(); }, 30 * 30)) << "stuck on the way back: " << WhatIsOnTop();
  }

  /// Pause, then EXIT on the pause view, back to the main menu.
  void PauseAndExit() {
    ASSERT_TRUE(engine::UiQuery::Tap("MenuButton")) << "the pause button took no tap: " << WhatIsOnTop();
    ASSERT_TRUE(RunUntil([] { return OnTop("ExitButton"); }, 60)) << "no pause view: " << WhatIsOnTop();
    ASSERT_TRUE(engine::UiQuery::Tap("ExitButton"));
    ASSERT_TRUE(RunUntil([] { return MenuReady(); }, 30 * 30)) << "stuck on the way back: " << WhatIsOnTop();
  }

  /// No "switch ignored" line and no error line but the interstitial chance's own.
  void ExpectNoErrorsOnTheRoad() const {
    for (const std::string& line : logLines()) EXPECT_EQ(line.find("switch ignored"), std::string::npos) << line;
    for (const std::string& line : GameErrorLines()) EXPECT_EQ(line.rfind("[error] Swith name: ", 0), 0u) << line;
  }

  /// The main menu is settled: the main scene, no cover, PLAY on top of everything at its centre.
  [[nodiscard]] static bool MenuReady() {
    return engine::SceneManager::activeSceneIndex() == fighter::SceneIndex::MainScene && !CoverUp() &&
           OnTop("PlayButton");
  }

  /// A loading screen or the views' fade cover is up (active).
  [[nodiscard]] static bool CoverUp() {
    if (!fighter::GlobalGUI::IsInstanceValid()) return false;
    const fighter::GlobalGUI& gui = fighter::GlobalGUI::I();
    const auto up = [](const auto& screen) { return screen && screen->gameObject().activeInHierarchy(); };
    return up(gui.loadMainMenu) || up(gui.loadBattle) || up(gui.loadUIView);
  }

  /// The object named `name` (or one below it) is what a tap at its centre reaches.
  [[nodiscard]] static bool OnTop(const std::string& name) {
    const auto object = engine::UiQuery::FindByName(name);
    if (!object) return false;
    const auto hit = engine::UiPointer::Raycast(CentreOf(*object));
    for (const engine::Transform* t = hit ? &hit->transform() : nullptr; t != nullptr; t = t->parent()) {
      if (&t->gameObject() == object.get()) return true;
    }
    return false;
  }

  /// What a tap at the centre of the screen reaches, for failure messages.
  [[nodiscard]] static std::string WhatIsOnTop() {
    const auto hit = engine::UiPointer::Raycast(engine::UiScreen::Current().WindowToCanvas({640.0f, 360.0f}));
    return std::string(hit ? hit->name() : "nothing") + (CoverUp() ? " (a cover is up)" : "");
  }

 private:
  static engine::Vector2 CentreOf(const engine::GameObject& object) {
    const engine::Rect r = engine::ScreenRectOf(object);
    return engine::UiScreen::Current().WindowToCanvas({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
  }
};

}  // namespace testsupport
