// The on-screen controls press the same named buttons the keyboard does.

#include <gtest/gtest.h>

#include "battle/input/input_manager.h"
#include "battle/input/touch_control_layout.h"
#include "engine/core/engine.h"
#include "engine/input/input_service.h"
#include "tests/support/headless_engine.h"

namespace {

/// Reads the snapshot in its Update, as the player's fighter does.
class SnapshotProbe : public engine::Component {
 public:
  // Gathers what each frame's snapshot showed since the probe was added, so a press that lasts a
  // single frame is still visible after several frames have run.
  fighter::InputManager seen;
  void Update() override {
    fighter::InputManager now;
    // A new InputManager is filled each frame, so whatever stays set in seen comes from the
    // merging below and not from a snapshot left over.
    now.UpdateInput();
    seen.attack |= now.attack;
    seen.ki |= now.ki;
    seen.teleport |= now.teleport;
    seen.blockPress |= now.blockPress;
    seen.screenTab |= now.screenTab;
    seen.charge |= now.charge;
    // Keeps the largest value, so a later frame with the stick at rest does not wipe out an
    // earlier push to the right.
    seen.moveX = std::max(seen.moveX, now.moveX);
  }
};

class TouchControlLayout : public testsupport::HeadlessEngineTest {
 protected:
  TouchControlLayout() { fighter::CreateTouchControls(); }
  void Script(const std::string& text) {
    auto script = engine::ParseInputScript(text);
    // A failed ASSERT leaves only this helper, not the test that called it; the script is then not
    // installed.
    ASSERT_FALSE(script.error.has_value()) << script.error->message;
    engine::Engine::Current().Service<engine::InputService>().SetScript(std::move(script.events));
  }
};

TEST_F(TouchControlLayout, EachButtonTapIsAPressOfItsName) {
  // Script pixels, origin top-left; the buttons sit from the bottom-right corner.
  struct Case {
    const char* name;
    int x, y;
    bool fighter::InputManager::*field;
  };
  const Case cases[] = {{"ATK", 1170, 610, &fighter::InputManager::attack},
                        {"KI", 1170, 480, &fighter::InputManager::ki},
                        {"TELEPORT", 910, 640, &fighter::InputManager::teleport},
                        {"BLOCK", 1040, 640, &fighter::InputManager::blockPress},
                        {"SCREEN_TAB", 640, 200, &fighter::InputManager::screenTab}};
  for (const Case& c : cases) {
    auto probe = engine::GameObject::Create("Probe")->AddComponent<SnapshotProbe>();
    // Script frames are absolute engine frames: with the count at 10 the tap is set for frame 12,
    // inside the three frames run next.
    Script(std::to_string(engine::Time::frameCount() + 2) + " tap " + std::to_string(c.x) + " " + std::to_string(c.y) +
           "\n");
    RunFrames(3);
    EXPECT_TRUE(probe->seen.*c.field) << c.name;
    // The old probe goes away before the next case, which starts with a probe whose flags are
    // still unset.
    engine::GameObject::Destroy(&probe->gameObject());
  }
}

TEST_F(TouchControlLayout, HeldControlsHoldChargeAndTheStick) {
  auto probe = engine::GameObject::Create("Probe")->AddComponent<SnapshotProbe>();
  auto& input = engine::Engine::Current().Service<engine::InputService>();
  input.PointerDown({1040, 510});
  RunFrames(2);
  EXPECT_TRUE(probe->seen.charge) << "CHARGE is held while pressed";
  input.PointerUp({1040, 510});
  // The release gets a frame of its own before the pointer goes down on the stick, which keeps the
  // two gestures apart.
  RunFrames(1);
  input.PointerDown({170, 560});  // 10 px right of the stick's centre
  RunFrames(2);
  EXPECT_FLOAT_EQ(probe->seen.moveX, 1.0f) << "a small push is full speed";
  input.PointerUp({170, 560});
}

}  // namespace
