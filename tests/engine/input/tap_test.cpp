#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_service.h"
#include "engine/input/touch_controls.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_builder.h"
#include "tests/support/headless_engine.h"

namespace {

namespace ui = engine::ui;

// Records what game code would see of the fight buttons in its Update.
class Probe : public engine::Component {
 public:
  int attacks = 0;
  int blockFrames = 0;
  int backFrames = 0;
  float lastHorizontal = 0.0f;

 protected:
  void Update() override {
    if (engine::Input::GetButtonDown("ATK")) ++attacks;
    if (engine::Input::GetButton("BLOCK")) ++blockFrames;
    if (engine::Input::GetKey(engine::KeyCode::Escape)) ++backFrames;
    lastHorizontal = engine::Input::GetAxis("Horizontal");
  }
};

class InputTap : public testsupport::HeadlessEngineTest {
 protected:
  InputTap() {
    canvas_ = ui::CreateCanvas("Canvas", 0);
    // 200x100 at the centre of the 1280x720 screen: x 540..740, y 310..410.
    button_ = ui::CreateButton("Play", &canvas_->transform(), {0.5f, 0.5f}, {200, 100}, {}, "Play");
    button_->onClick.Add([this] { ++clicks_; });
  }

  void Script(const std::string& text) {
    auto script = engine::ParseInputScript(text);
    ASSERT_FALSE(script.error.has_value()) << script.error->message;
    engine::Engine::Current().Service<engine::InputService>().SetScript(std::move(script.events));
  }

  engine::Ref<engine::GameObject> canvas_;
  engine::Ref<engine::Button> button_;
  int clicks_ = 0;
};

TEST_F(InputTap, TapOnTheButtonClicksOnceBesideItNever) {
  Script("2 tap 640 360\n4 tap 760 360\n5 tap 640 300\n");
  RunFrames(1);
  EXPECT_EQ(clicks_, 0);
  RunFrames(1);
  EXPECT_EQ(clicks_, 1);
  RunFrames(5);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(InputTap, TapByNameReachesWhatLiesOnTop) {
  Script("2 tap-name Play\n3 tap-name Missing\n");
  RunFrames(2);
  EXPECT_EQ(clicks_, 1);
  RunFrames(1);
  EXPECT_TRUE(LogContains("line 2: no active object named 'Missing'"));

  // A panel on a higher canvas covers the button: the tap lands on the panel.
  auto cover = ui::CreateCanvas("Cover", 10);
  ui::AddImage(*ui::CreateStretched("Panel", &cover->transform()), {0, 0, 0, 0.5f});
  Script("5 tap-name Play\n");
  RunFrames(3);
  EXPECT_EQ(clicks_, 1);
}

TEST_F(InputTap, ScriptedButtonsKeysAndAxesReachGameCode) {
  auto probe = engine::GameObject::Create("Probe")->AddComponent<Probe>();
  Script(
      "2 press ATK\n"
      "3 release ATK\n"
      "4 press J\n"  // the key bound to ATK
      "4 release J\n"
      "5 press BLOCK\n"
      "8 release BLOCK\n"
      "6 axis Horizontal -0.25\n"
      "9 press Escape\n"
      "11 release Escape\n");
  RunFrames(12);
  EXPECT_EQ(probe->attacks, 2);
  EXPECT_EQ(probe->blockFrames, 3);  // frames 5, 6, 7
  EXPECT_EQ(probe->backFrames, 2);   // held in frames 9 and 10
  EXPECT_FLOAT_EQ(probe->lastHorizontal, -0.25f);
}

TEST_F(InputTap, TypedTextGoesToTheFocusedField) {
  auto field = ui::CreateInputField("Code", &canvas_->transform(), {0.5f, 0.5f}, {300, 60}, {0, 200}, "code");
  Script("2 type nope\n3 tap-name Code\n4 type GIFT\n4 type 2024\n");
  RunFrames(4);
  EXPECT_TRUE(LogContains("line 1: no input field has the focus"));
  EXPECT_EQ(field->text(), "GIFT2024");
}

}  // namespace

namespace {

TEST_F(InputTap, TouchControlsHoldButtonsAndAxesWhilePressed) {
  auto probe = engine::GameObject::Create("Probe")->AddComponent<Probe>();
  auto atk = ui::CreateRect("AtkButton", &canvas_->transform(), {1.0f, 0.0f}, {100, 100}, {-100, 100});
  ui::AddImage(*atk, {1, 0, 0, 0.5f});
  atk->AddComponent<engine::TouchButton>()->buttonName = "ATK";
  // A stick centred at (200, 520) on the screen (origin top-left), reaching 100 units.
  auto stick = ui::CreateRect("Stick", &canvas_->transform(), {0.0f, 0.0f}, {200, 200}, {200, 200});
  ui::AddImage(*stick, {1, 1, 1, 0.3f});
  stick->AddComponent<engine::TouchStick>();

  // A scripted tap on the on-screen button: down and up within frame 2.
  Script("2 tap 1180 620\n");
  RunFrames(2);
  EXPECT_EQ(probe->attacks, 1);
  EXPECT_EQ(clicks_, 0);

  auto& input = engine::Engine::Current().Service<engine::InputService>();
  input.PointerDown({250, 520});  // half way to the right
  RunFrames(1);
  EXPECT_FLOAT_EQ(probe->lastHorizontal, 0.5f);
  input.PointerMove({200, 300});  // far above: clamped to the unit circle
  RunFrames(1);
  EXPECT_FLOAT_EQ(engine::Input::GetAxis("Vertical"), 1.0f);
  EXPECT_NEAR(probe->lastHorizontal, 0.0f, 1e-6);
  input.PointerUp({200, 300});
  RunFrames(1);
  EXPECT_EQ(engine::Input::GetAxis("Vertical"), 0.0f);
}

}  // namespace
